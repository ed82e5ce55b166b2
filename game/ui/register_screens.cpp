/*
 * Makes the screen classes known to the engine by name, so that scene data can fill their fields
 * and bind control events to their methods. The core and fighter types go first, then the KindUI
 * record, the UI base and the screens built on it, and the widgets last. The strings are the
 * contract with the scenes: a C++ member can be renamed while its string stays, but a changed
 * string no longer matches the scenes that use it. A new field or method has to be listed here
 * before a scene can name it.
 */
#include "game/ui/register_screens.h"

#include "engine/core/type_builder.h"
#include "game/core/register_game_core.h"
#include "game/fighters/register_fighters.h"
#include "game/ui/ad_unlock_item_ui.h"
#include "game/ui/drop_item_ui.h"
#include "game/ui/game_over_ui.h"
#include "game/ui/game_ui.h"
#include "game/ui/kind_ui.h"
#include "game/ui/lang_ima.h"
#include "game/ui/main_page_ui.h"
#include "game/ui/map_item_ui.h"
#include "game/ui/setting_ui.h"
#include "game/ui/teach_ui.h"
#include "game/ui/toast_ui.h"
#include "game/ui/touch_ui.h"
#include "game/ui/ui.h"
#include "game/ui/widget_components.h"

namespace game {

void RegisterScreenComponents() {
    using engine::RegisterComponent;
    // These run before the screens because the screens build on their types.
    RegisterGameCoreComponents();
    RegisterFighterComponents();
    // KindUI is a plain struct and not a component, so it goes through RegisterRecord. It comes
    // before GameUI, whose allKindUI lists such records.
    engine::RegisterRecord<KindUI>("KindUI")
        .Field("Kind", &KindUI::Kind)
        .Field("Toggle", &KindUI::Toggle)
        .Field("LockNode", &KindUI::LockNode)
        .Field("tipsLab", &KindUI::tipsLab);
    // Stands ahead of every type that names it in Base<UI>(). Those types list only their own
    // members and do not repeat allUI, bg, CloseMe or HideUI.
    RegisterComponent<UI>("UI")
        .Field("allUI", &UI::allUI)
        .Field("bg", &UI::bg)
        .Method("CloseMe", &UI::CloseMe)
        .Method("HideUI", &UI::HideUI);
    // The tutorial reaches into this screen through teachLeftSetPos, teachRightSetPos,
    // fightBtnNode, exitBtnNode and the hot and cold weapon toggles; one left unbound ends the
    // tutorial at the step that needs it. Field and method names differ in word order, as in
    // chooseColdWeaponToggle and ChooseWeaponColdToggle, so a binding must copy the string
    // exactly.
    RegisterComponent<GameUI>("GameUI")
        .Base<UI>()
        .Field("allKindUI", &GameUI::allKindUI)
        .Field("touch", &GameUI::touch)
        .Field("playerNode", &GameUI::playerNode)
        .Field("enemyNode", &GameUI::enemyNode)
        .Field("cleanRightNode", &GameUI::cleanRightNode)
        .Field("MoneyNode", &GameUI::MoneyNode)
        .Field("MoneyLab", &GameUI::MoneyLab)
        .Field("PriceNode", &GameUI::PriceNode)
        .Field("PriceLab", &GameUI::PriceLab)
        .Field("FightBtn", &GameUI::FightBtn)
        .Field("ChooseUI", &GameUI::ChooseUI)
        .Field("HideNode", &GameUI::HideNode)
        .Field("ShowNode", &GameUI::ShowNode)
        .Field("playerNumLab", &GameUI::playerNumLab)
        .Field("enemyNumLab", &GameUI::enemyNumLab)
        .Field("itemUINode", &GameUI::itemUINode)
        .Field("setSize", &GameUI::setSize)
        .Field("teachLeftSetPos", &GameUI::teachLeftSetPos)
        .Field("teachRightSetPos", &GameUI::teachRightSetPos)
        .Field("fightBtnNode", &GameUI::fightBtnNode)
        .Field("choosePeopleToggle", &GameUI::choosePeopleToggle)
        .Field("chooseColdWeaponToggle", &GameUI::chooseColdWeaponToggle)
        .Field("chooseHotWeaponToggle", &GameUI::chooseHotWeaponToggle)
        .Field("ADAddCoinBtnNode", &GameUI::ADAddCoinBtnNode)
        .Field("exitBtnNode", &GameUI::exitBtnNode)
        .Method("ChoosePeopleToggle", &GameUI::ChoosePeopleToggle)
        .Method("ChooseWeaponColdToggle", &GameUI::ChooseWeaponColdToggle)
        .Method("ChooseWeaponHotToggle", &GameUI::ChooseWeaponHotToggle)
        .Method("ChooseBoomToggle", &GameUI::ChooseBoomToggle)
        .Method("ChooseAnimalToggle", &GameUI::ChooseAnimalToggle)
        .Method("ChooseCarToggle", &GameUI::ChooseCarToggle)
        .Method("ChooseClothToggle", &GameUI::ChooseClothToggle)
        .Method("ChooseShieldToggle", &GameUI::ChooseShieldToggle)
        .Method("FightClick", &GameUI::FightClick)
        .Method("RestartClick", &GameUI::RestartClick)
        .Method("ExitClick", &GameUI::ExitClick)
        .Method("CleanEnemyClick", &GameUI::CleanEnemyClick)
        .Method("CleanPlayerClick", &GameUI::CleanPlayerClick)
        .Method("HideUIClick", &GameUI::HideUIClick)
        .Method("OpenSettingUI", &GameUI::OpenSettingUI)
        .Method("ADAddCoin", &GameUI::ADAddCoin);
    // No field or method is exposed, so a scene can name the type but has nothing to set on it
    // here.
    RegisterComponent<TouchUI>("TouchUI");
    // The private image reference is not listed, since Start finds it on the component's own
    // object.
    RegisterComponent<LangIma>("LangIma")
        .Field("CNIma", &LangIma::CNIma)
        .Field("ENIma", &LangIma::ENIma);
    // Has no Base<UI>(), and neither has MapItemUI: each stands for one entry in a screen's list.
    RegisterComponent<DropItemUI>("DropItemUI")
        .Field("icon", &DropItemUI::icon)
        .Field("btn", &DropItemUI::btn)
        .Field("isSelectNode", &DropItemUI::isSelectNode)
        .Field("lockNode", &DropItemUI::lockNode)
        .Field("priceNode", &DropItemUI::priceNode)
        .Field("priceLab", &DropItemUI::priceLab);
    // The two tab handlers take the toggle's bool, while the three click handlers take nothing, so
    // they suit different control events. ShowUI and SetUIState are not listed and are called from
    // code.
    RegisterComponent<MainPageUI>("MainPageUI")
        .Base<UI>()
        .Field("SandBoxToggle", &MainPageUI::SandBoxToggle)
        .Field("itemGroup", &MainPageUI::itemGroup)
        .Field("itemNode", &MainPageUI::itemNode)
        .Method("Choose_SandBox", &MainPageUI::Choose_SandBox)
        .Method("Choose_Level", &MainPageUI::Choose_Level)
        .Method("StartGameClick", &MainPageUI::StartGameClick)
        .Method("PlayClick", &MainPageUI::PlayClick)
        .Method("OpenSettingClick", &MainPageUI::OpenSettingClick);
    // Only fields are listed, because SetUIState attaches the toggle's handler in code.
    RegisterComponent<MapItemUI>("MapItemUI")
        .Field("toggle", &MapItemUI::toggle)
        .Field("nameLab", &MapItemUI::nameLab)
        .Field("headIma", &MapItemUI::headIma)
        .Field("lockNode", &MapItemUI::lockNode);
    RegisterComponent<GameOverUI>("GameOverUI")
        .Base<UI>()
        .Field("TitleLab", &GameOverUI::TitleLab)
        .Field("descLab", &GameOverUI::descLab)
        .Field("BG", &GameOverUI::BG)
        .Field("red", &GameOverUI::red)
        .Field("green", &GameOverUI::green)
        .Field("handNode", &GameOverUI::handNode)
        .Field("ReplayBtnNode", &GameOverUI::ReplayBtnNode)
        .Field("NextBtnNode", &GameOverUI::NextBtnNode)
        .Field("native", &GameOverUI::native)
        .Method("ReplayClick", &GameOverUI::ReplayClick)
        .Method("NextClick", &GameOverUI::NextClick);
    // Both nodes should be bound for the switch to show its state; an unbound one is skipped
    // without a message.
    RegisterComponent<SettingUI>("SettingUI")
        .Base<UI>()
        .Field("audioOnNode", &SettingUI::audioOnNode)
        .Field("audioOffNode", &SettingUI::audioOffNode)
        .Method("ChangeAudioClick", &SettingUI::ChangeAudioClick)
        .Method("InFoClick", &SettingUI::InFoClick);
    RegisterComponent<ADUnlockItemUI>("ADUnlockItemUI")
        .Base<UI>()
        .Field("btn", &ADUnlockItemUI::btn);
    RegisterComponent<ToastUI>("ToastUI").Base<UI>().Field("msg", &ToastUI::msg);
    // No method is listed because each step attaches its own tap to btn in code. The steps cannot
    // be tapped without btn, whereas the other parts are merely left out when unbound.
    RegisterComponent<TeachUI>("TeachUI")
        .Base<UI>()
        .Field("lookAtNode", &TeachUI::lookAtNode)
        .Field("lookAt", &TeachUI::lookAt)
        .Field("Hand", &TeachUI::Hand)
        .Field("btn", &TeachUI::btn)
        .Field("TipsNode", &TeachUI::TipsNode)
        .Field("tips", &TeachUI::tips)
        .Field("topPos", &TeachUI::topPos)
        .Field("bottomPos", &TeachUI::bottomPos);
    RegisterWidgetComponents();
}

}  // namespace game
