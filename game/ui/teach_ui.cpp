#include "game/ui/teach_ui.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/extend_fun.h"
#include "game/core/game_const.h"
#include "game/core/game_events.h"
#include "game/core/game_set.h"
#include "game/core/game_text.h"
#include "game/ui/drop_item_ui.h"
#include "game/ui/game_ui.h"
#include "game/ui/screen_tools.h"

namespace game {

namespace {

// The spotlight starts wider than any screen and closes onto its target.
constexpr float kLookAtFrom = 5000;
constexpr float kLookAtTo = 200;
constexpr float kLookAtSeconds = 0.5f;
constexpr float kTypeSeconds = 1.0f;
constexpr float kStartDelay = 0.5f;
constexpr float kStepGap = 0.4f;

engine::Transform* Field(const engine::Ref<engine::Transform>& ref) {
    return ref.get();
}
template <class T>
engine::Transform* Field(const engine::Ref<T>& ref) {
    T* component = ref.get();
    return component ? component->transform() : nullptr;
}

}  // namespace

void TeachUI::ShowUI(TeachPart part) {
    UI::ShowUI(part);
    switch (part) {
        case TeachPart::T1:
            return T1();
        case TeachPart::T2:
            return T2();
        case TeachPart::T3:
            return T3();
        case TeachPart::T4:
            return T4();
        case TeachPart::T5:
            return T5();
        case TeachPart::T6:
            return T6();
        case TeachPart::T7:
            return T7();
        case TeachPart::T8:
            return T8();
        case TeachPart::T9:
            return T9();
    }
}

void TeachUI::HideAll() {
    // A step's typing or shrinking still running would overwrite the next step's.
    typing_.Kill();
    shrinking_.Kill();
    SetShown(lookAtNode, false);
    if (engine::RectTransform* frame = lookAt.get())
        frame->SetSizeDelta(engine::Vector2(kLookAtFrom, kLookAtFrom));
    SetShown(Hand, false);
    if (engine::Button* button = btn.get()) button->onClick.RemoveAllListeners();
    SetShown(TipsNode, false);
    if (engine::Text* label = tips.get()) label->SetText(std::string(GameConst::kBlank));
}

void TeachUI::ShowMsg(const std::string& msg, TeachPos pos) {
    SetShown(TipsNode, true);
    engine::Text* label = tips.get();
    if (!label) return;
    label->SetText(std::string(GameConst::kBlank));
    typing_.Kill();
    typing_ = engine::DOText(*label, msg, kTypeSeconds, true);
    const engine::Ref<engine::Transform>& anchor = pos == TeachPos::Top ? topPos : bottomPos;
    if (engine::Transform* at = anchor.get()) {
        // The box moves with its label.
        if (engine::Transform* box = TipsNode.get()) box->SetPosition(at->position());
        label->transform()->SetPosition(at->position());
    }
}

void TeachUI::ShowHand(const engine::Vector3& pos) {
    SetShown(Hand, true);
    if (engine::Transform* hand = Hand.get()) hand->SetPosition(pos);
}

void TeachUI::ShowLookAt(const engine::Vector3& pos, std::function<void()> call) {
    SetShown(lookAtNode, true);
    if (engine::RectTransform* frame = lookAt.get()) {
        frame->transform()->SetPosition(pos);
        frame->SetSizeDelta(engine::Vector2(kLookAtFrom, kLookAtFrom));
        shrinking_.Kill();
        shrinking_ =
            engine::DOSizeDelta(*frame, engine::Vector2(kLookAtTo, kLookAtTo), kLookAtSeconds);
    }
    engine::Button* button = btn.get();
    if (!button) {
        engine::Log::Error("tutorial: the scene gives it no btn; its steps cannot be tapped");
        return;
    }
    button->onClick.RemoveAllListeners();
    if (call) button->onClick.AddListener(std::move(call));
}

void TeachUI::T1() {
    GameEvents::Log("tutorial_step", {{"step", "T1"}});
    HideAll();
    ExtendFun::DelayDoSecond(this, kStartDelay, [this] {
        Step(nullptr, GameConst::kTermTeach[0], FirstEntry(), "the first picker entry",
             Effect::Click, &TeachUI::T2);
    });
}

void TeachUI::T2() {
    GameUI* game = InGameScreen();
    Step("T2", GameConst::kTermTeach[1], game ? Field(game->teachLeftSetPos) : nullptr,
         "teachLeftSetPos", Effect::Place, &TeachUI::T3);
}

void TeachUI::T3() {
    GameUI* game = InGameScreen();
    Step("T3", GameConst::kTermTeach[2], game ? Field(game->teachRightSetPos) : nullptr,
         "teachRightSetPos", Effect::Place, &TeachUI::T4);
}

void TeachUI::T4() {
    GameUI* game = InGameScreen();
    Step("T4", GameConst::kTermTeach[3], game ? Field(game->chooseHotWeaponToggle) : nullptr,
         "chooseHotWeaponToggle", Effect::Click, &TeachUI::T5);
}

void TeachUI::T5() {
    Step("T5", GameConst::kTermTeach[4], FirstEntry(), "the first picker entry", Effect::Click,
         &TeachUI::T6);
}

void TeachUI::T6() {
    GameUI* game = InGameScreen();
    Step("T6", GameConst::kTermTeach[5], game ? Field(game->teachLeftSetPos) : nullptr,
         "teachLeftSetPos", Effect::Place, &TeachUI::T7);
}

void TeachUI::T7() {
    GameUI* game = InGameScreen();
    Step("T7", GameConst::kTermTeach[6], game ? Field(game->chooseColdWeaponToggle) : nullptr,
         "chooseColdWeaponToggle", Effect::Click, &TeachUI::T8);
}

void TeachUI::T8() {
    Step("T8", GameConst::kTermTeach[7], FirstEntry(), "the first picker entry", Effect::Click,
         &TeachUI::T9);
}

void TeachUI::T9() {
    GameUI* game = InGameScreen();
    Step("T9", GameConst::kTermTeach[8], game ? Field(game->teachRightSetPos) : nullptr,
         "teachRightSetPos", Effect::Place, &TeachUI::T10);
}

void TeachUI::T10() {
    GameEvents::Log("tutorial_step", {{"step", "T10"}});
    HideAll();
    GameUI* game = InGameScreen();
    engine::Transform* fight = game ? Field(game->fightBtnNode) : nullptr;
    if (!fight) return GiveUp("fightBtnNode");
    const engine::Vector3 at = TargetPoint(fight);
    ShowHand(at);
    engine::Ref<engine::Transform> target(fight);
    ShowLookAt(at, [this, target] {
        ClickOn(target.get());
        HideAll();
        CloseMe();
        engine::Ref<TeachUI> self(this);
        GameSet::instance().gameOverCall = [self] {
            if (self) self->PointAtExit();
        };
    });
}

void TeachUI::Step(const char* name, std::string_view term, engine::Transform* target,
                   const char* targetName, Effect effect, void (TeachUI::*next)()) {
    // T1 logs when it starts, before its opening delay.
    if (name) GameEvents::Log("tutorial_step", {{"step", name}});
    HideAll();
    if (!target) return GiveUp(targetName);
    ShowMsg(GameText(term), TeachPos::Top);
    const engine::Vector3 at = TargetPoint(target);
    ShowHand(at);
    engine::Ref<engine::Transform> held(target);
    ShowLookAt(at, [this, held, effect, next] {
        Perform(held.get(), effect);
        // Disarms the button, so a second tap before the next step does nothing.
        HideAll();
        ExtendFun::DelayDoSecond(this, kStepGap, [this, next] { (this->*next)(); });
    });
}

void TeachUI::Perform(engine::Transform* target, Effect effect) {
    if (!target) {
        engine::Log::Error("tutorial: the step's target is gone; the step does nothing");
        return;
    }
    if (effect == Effect::Click) return ClickOn(target);
    if (GameUI* game = InGameScreen())
        game->SetOneItem(TargetPoint(target));
    else
        engine::Log::Error("tutorial: no in-game screen to place on");
}

void TeachUI::ClickOn(engine::Transform* target) {
    if (!target) return;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events || !events->ExecuteClick(target->gameObject()))
        engine::Log::Error(engine::Str("tutorial: the click on '", target->gameObject()->name(),
                                       "' reached no control"));
}

engine::Transform* TeachUI::FirstEntry() {
    GameUI* game = InGameScreen();
    if (!game) return nullptr;
    for (const engine::Ref<DropItemUI>& item : game->allItem)
        if (DropItemUI* entry = item.get()) return entry->transform();
    return nullptr;
}

engine::Vector3 TeachUI::TargetPoint(engine::Transform* target) {
    if (!target) return {};
    if (auto* rect = target->GetComponent<engine::RectTransform>()) {
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    return target->position();
}

void TeachUI::GiveUp(const char* targetName) {
    engine::Log::Error(engine::Str("tutorial: ", targetName,
                                   " is missing from the in-game screen; the tutorial ends here"));
    HideAll();
    CloseMe();
}

void TeachUI::PointAtExit() {
    UI::ShowUI();
    HideAll();
    GameSet& set = GameSet::instance();
    set.gameOverCall = nullptr;
    GameUI* game = InGameScreen();
    engine::Transform* exit = game ? Field(game->exitBtnNode) : nullptr;
    if (!exit) return GiveUp("exitBtnNode");
    const engine::Vector3 at = TargetPoint(exit);
    ShowHand(at);
    engine::Ref<engine::Transform> target(exit);
    ShowLookAt(at, [this, target] {
        ClickOn(target.get());
        HideAll();
        CloseMe();
    });
}

}  // namespace game
