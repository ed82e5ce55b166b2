#include "game/ui/ad_unlock_item_ui.h"
#include "game/ui/setting_ui.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game::test {
namespace {

using InGameScreenshot = GameUIFixture;

// The in-game screen of a level at 1280x720 with the People tab open, a fighter chosen and a few
// placed, written to the test output folder for a look: icons, prices, money and counts.
TEST_F(InGameScreenshot, LevelWithThePeopleTabOpen) {
    StartReturning();
    OpenWindow();
    OpenLevel(6);
    runtime->RunSeconds(1);
    GameUI& screen = *Game();
    Choose(ChooseKind::People, "Knight");
    screen.MoneyNum = 1000;
    Tap(ScreenOf(-2, 3));
    Tap(ScreenOf(-4, 3));
    runtime->RunSeconds(1);
    ASSERT_EQ(Manager().PlayerCount(), 2);
    ASSERT_EQ(screen.chooseKind, ChooseKind::People);
    for (const auto& item : screen.allItem) {
        ASSERT_TRUE(item->icon && item->icon->sprite) << item->itemId;
        EXPECT_TRUE(Active(item->priceNode)) << item->itemId;
    }
    EXPECT_TRUE(Active(screen.PriceNode));
    Screenshot("gameui_fight_people_tab");
}

// The ad-unlock prompt over the sandbox's vehicle tab, opened by the locked tank, the settings
// over the in-game screen, and a toast, at 1280x720.
TEST_F(InGameScreenshot, ThePopUpsOverTheSandbox) {
    StartReturning();
    OpenWindow();
    OpenSandbox();
    runtime->RunSeconds(1);
    OpenTab("Kind_Animal_1");
    ASSERT_NE(Entry("Tank"), nullptr);
    ASSERT_TRUE(Entry("Tank")->locked());
    ClickEntry("Tank");
    runtime->RunSeconds(0.5f);
    auto* prompt = Screen<ADUnlockItemUI>("Canvas/ADUnlockItemUI");
    ASSERT_TRUE(prompt && prompt->gameObject()->activeSelf());
    Screenshot("popup_ad_unlock");

    prompt->CloseMe();
    Game()->OpenSettingUI();
    runtime->RunSeconds(0.5f);
    auto* settings = Screen<SettingUI>("Canvas/SettingUI");
    ASSERT_TRUE(settings && settings->gameObject()->activeSelf());
    ASSERT_FALSE(prompt->gameObject()->activeSelf());
    Screenshot("popup_settings");

    settings->CloseMe();
    Manager().ShowToastTerm(GameConst::kTermNoMoney);
    runtime->RunSeconds(0.5f);
    ASSERT_EQ(Manager().TopUINode->childCount(), 1);
    Screenshot("popup_toast");
}

}  // namespace
}  // namespace game::test
