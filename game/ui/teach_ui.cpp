/*
 * Leads the player through a fixed round, lighting one target at a time and waiting for a tap on
 * btn, which then acts on the target for the player. ShowUI enters at any step; RunStep reads the
 * step's row, finds its target in the in-game screen and arms the button, and the tap schedules
 * the next step through Later. T10 presses the fight button, closes the overlay and leaves a
 * gameOverCall that reopens it to point at the exit. A missing target ends the tutorial with an
 * error, so the overlay does not stay up with nothing to tap.
 */
#include "game/ui/teach_ui.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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
constexpr float kLookAtSeconds = 0.5f;
// Room left around a target wider or taller than the spotlight, so its edges stay in the light.
constexpr float kSpotMargin = 16;
constexpr float kTypeSeconds = 1.0f;
constexpr float kStartDelay = 0.5f;
constexpr float kStepGap = 0.4f;

// Chosen over the template below for a Ref<Transform>, which already holds the transform; a
// component's Ref goes through its object, and null stays null.
engine::Transform* Field(const engine::Ref<engine::Transform>& ref) {
    return ref.get();
}
template <class T>
engine::Transform* Field(const engine::Ref<T>& ref) {
    T* component = ref.get();
    return component ? component->transform() : nullptr;
}

}  // namespace

// One waiting step before the fight: what it points at and what its tap does. Its message is the
// step's own tutorial text.
struct TeachUI::StepRow {
    // Used for the event log, while targetName appears only in the error for a missing target.
    const char* name;
    Target target;
    const char* targetName;
    Effect effect;
};

void TeachUI::ShowUI(TeachPart part) {
    // Raised before the step starts, so that waits left from an earlier show no longer match while
    // this step's own waits take the new number. Steps that follow one another within a show keep
    // it.
    ++chain_;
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
    // Nothing would ever arm the spotlight, and the overlay would swallow every tap.
    EndWithError(engine::Str("tutorial: there is no step ", static_cast<int>(part)));
}

// Returns the overlay to its idle state, with nothing lit, typed or armed. RunStep calls it both
// before building a step and right after its tap.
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

// Places the box at the chosen anchor and types the text over kTypeSeconds. If the anchor is not
// bound, the box stays where it was.
void TeachUI::ShowMsg(const std::string& msg, TeachPos pos) {
    SetShown(TipsNode, true);
    // The label fills the box, so placing the box places the message.
    const engine::Ref<engine::Transform>& anchor = pos == TeachPos::Top ? topPos : bottomPos;
    if (engine::Transform* at = anchor.get())
        if (engine::Transform* box = TipsNode.get()) box->SetPosition(at->position());
    engine::Text* label = tips.get();
    if (!label) return;
    label->SetText(std::string(GameConst::kBlank));
    // Two typings on one label would overwrite each other.
    typing_.Kill();
    typing_ = engine::DOText(*label, msg, kTypeSeconds, true);
}

void TeachUI::ShowHand(const engine::Vector3& pos) {
    SetShown(Hand, true);
    if (engine::Transform* hand = Hand.get()) hand->SetPosition(pos);
}

// Lights `pos` and makes `call` the button's only action. The button is armed at once, so a tap
// counts even while the light is still closing.
void TeachUI::ShowLookAt(const engine::Vector3& pos, std::function<void()> call,
                         const engine::Vector2& size) {
    SetShown(lookAtNode, true);
    if (engine::RectTransform* frame = lookAt.get()) {
        frame->transform()->SetPosition(pos);
        // Each closing starts from the full width again, not from where the last one stopped.
        frame->SetSizeDelta(engine::Vector2(kLookAtFrom, kLookAtFrom));
        shrinking_.Kill();
        shrinking_ = engine::DOSizeDelta(*frame, size, kLookAtSeconds);
    }
    engine::Button* button = btn.get();
    if (!button) {
        engine::Log::Error("tutorial: the scene gives it no btn; its steps cannot be tapped");
        return;
    }
    // The button covers the hole's final size, so a tap anywhere in the light reaches it.
    if (auto* area = button->GetComponent<engine::RectTransform>()) area->SetSizeDelta(size);
    button->onClick.RemoveAllListeners();
    if (call) button->onClick.AddListener(std::move(call));
}

// Logs the step before its opening wait and passes false to RunStep, so T1 is not logged twice.
void TeachUI::T1() {
    GameEvents::Log("tutorial_step", {{"step", "T1"}});
    HideAll();
    Later(kStartDelay, [this] { RunStep(0, false); });
}

void TeachUI::T2() {
    // The index is the step number less one: T2 uses row 1 and T9 row 8. These small methods give
    // kNext something to point to.
    RunStep(1);
}

void TeachUI::T3() {
    RunStep(2);
}

void TeachUI::T4() {
    RunStep(3);
}

void TeachUI::T5() {
    RunStep(4);
}

void TeachUI::T6() {
    RunStep(5);
}

void TeachUI::T7() {
    RunStep(6);
}

void TeachUI::T8() {
    RunStep(7);
}

void TeachUI::T9() {
    RunStep(8);
}

// Has no row in the table, because its tap closes the overlay and does not lead to another step.
void TeachUI::T10() {
    GameEvents::Log("tutorial_step", {{"step", "T10"}});
    HideAll();
    GameUI* game = InGameScreen();
    engine::Transform* fight = game ? Field(game->fightBtnNode) : nullptr;
    if (!fight) return GiveUp("fightBtnNode");
    // gameOverCall sits in GameSet and may run long after this, so it holds a Ref and tests it
    // before use.
    engine::Ref<TeachUI> self(this);
    // The exit hint is set up inside the tap's action, after the click on the fight button, so it
    // exists only if the player got that far.
    PressAndClose(fight, [self] {
        GameSet::instance().gameOverCall = [self] {
            if (self) self->PointAtExit();
        };
    });
}

void TeachUI::RunStep(size_t index, bool logStart) {
    static constexpr StepRow kRows[] = {
        {"T1", Target::FirstEntry, "the first picker entry", Effect::Click},
        {"T2", Target::LeftSpot, "teachLeftSetPos", Effect::Place},
        {"T3", Target::RightSpot, "teachRightSetPos", Effect::Place},
        {"T4", Target::HotTab, "chooseHotWeaponToggle", Effect::Click},
        {"T5", Target::FirstEntry, "the first picker entry", Effect::Click},
        {"T6", Target::LeftSpot, "teachLeftSetPos", Effect::Place},
        {"T7", Target::ColdTab, "chooseColdWeaponToggle", Effect::Click},
        {"T8", Target::FirstEntry, "the first picker entry", Effect::Click},
        {"T9", Target::RightSpot, "teachRightSetPos", Effect::Place},
    };
    // Entry i is the step that follows row i, so the table starts at T2 and ends at T10.
    static constexpr void (TeachUI::*kNext[])() = {&TeachUI::T2, &TeachUI::T3, &TeachUI::T4,
                                                   &TeachUI::T5, &TeachUI::T6, &TeachUI::T7,
                                                   &TeachUI::T8, &TeachUI::T9, &TeachUI::T10};
    // Rows, texts and successors are matched by index; a step added to only one of them fails to
    // compile.
    static_assert(std::size(kRows) == GameConst::kTermTeach.size());
    static_assert(std::size(kNext) == std::size(kRows));
    const StepRow& row = kRows[index];
    if (logStart) GameEvents::Log("tutorial_step", {{"step", row.name}});
    HideAll();
    // Looked up afresh for each step, since the tab clicks in T4 and T7 come between the steps
    // that use the first entry.
    engine::Transform* target = Resolve(row.target);
    if (!target) return GiveUp(row.targetName);
    ShowMsg(GameText(GameConst::kTermTeach[index]), TeachPos::Top);
    const engine::Vector3 at = TargetPoint(target);
    ShowHand(at);
    // The target may disappear while the step waits for its tap; Perform checks for that.
    engine::Ref<engine::Transform> held(target);
    const Effect effect = row.effect;
    void (TeachUI::*next)() = kNext[index];
    ShowLookAt(
        at,
        [this, held, effect, next] {
            Perform(held.get(), effect);
            // Disarms the button, so a second tap before the next step does nothing.
            HideAll();
            Later(kStepGap, [this, next] { (this->*next)(); });
        },
        SpotSizeFor(target));
}

engine::Transform* TeachUI::Resolve(Target target) {
    // Handled apart because FirstEntry does its own screen lookup; its case in the switch only
    // completes the list of values.
    if (target == Target::FirstEntry) return FirstEntry();
    GameUI* game = InGameScreen();
    if (!game) return nullptr;
    switch (target) {
        case Target::LeftSpot:
            return Field(game->teachLeftSetPos);
        case Target::RightSpot:
            return Field(game->teachRightSetPos);
        case Target::HotTab:
            return Field(game->chooseHotWeaponToggle);
        case Target::ColdTab:
            return Field(game->chooseColdWeaponToggle);
        case Target::FirstEntry:
            break;
    }
    return nullptr;
}

// The variant for a last tap: it clicks the target, clears and closes the overlay, and runs
// `after` only then. An empty `after` is allowed.
void TeachUI::PressAndClose(engine::Transform* target, std::function<void()> after) {
    const engine::Vector3 at = TargetPoint(target);
    ShowHand(at);
    engine::Ref<engine::Transform> held(target);
    ShowLookAt(
        at,
        [this, held, after = std::move(after)] {
            ClickOn(held.get());
            HideAll();
            CloseMe();
            if (after) after();
        },
        SpotSizeFor(target));
}

// Click goes to the control itself, while Place passes the target's centre to the in-game screen's
// SetOneItem.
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
    // A missing event system and a click that no control handled end in the same error.
    if (!events || !events->ExecuteClick(target->gameObject()))
        engine::Log::Error(engine::Str("tutorial: the click on '", target->gameObject()->name(),
                                       "' reached no control"));
}

engine::Transform* TeachUI::FirstEntry() {
    GameUI* game = InGameScreen();
    if (!game) return nullptr;
    // Empty references are passed over, so the first live entry counts even if it is not at index
    // 0.
    for (const engine::Ref<DropItemUI>& item : game->allItem)
        if (DropItemUI* entry = item.get()) return entry->transform();
    return nullptr;
}

// Gives the middle of a rectangle, wherever its pivot lies: opposite corners (100, 50) and (300,
// 150) give (200, 100). A target without a RectTransform gives its position.
engine::Vector3 TeachUI::TargetPoint(engine::Transform* target) {
    if (!target) return {};
    if (auto* rect = target->GetComponent<engine::RectTransform>()) {
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    return target->position();
}

// Starts from kSpotSize as the minimum and grows each axis on its own. A target 300 pixels wide at
// scale 1.5 is 200 units, and with 16 on both sides needs 232.
engine::Vector2 TeachUI::SpotSizeFor(engine::Transform* target) const {
    engine::Vector2 size(kSpotSize, kSpotSize);
    auto* rect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* frame = lookAt.get();
    if (!rect || !frame) return size;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // The target's rectangle in screen pixels, turned into the spotlight's own units.
    const engine::Vector3 scale = frame->transform()->lossyScale();
    // Written as a negation so that NaN is turned away along with zero and negative scales before
    // the divisions.
    if (!(scale.x > 0) || !(scale.y > 0)) return size;
    const float width = std::abs(corners[2].x - corners[0].x) / scale.x;
    const float height = std::abs(corners[2].y - corners[0].y) / scale.y;
    size.x = std::max(size.x, width + 2 * kSpotMargin);
    size.y = std::max(size.y, height + 2 * kSpotMargin);
    return size;
}

void TeachUI::GiveUp(const char* targetName) {
    EndWithError(engine::Str("tutorial: ", targetName, " is missing from the in-game screen"));
}

void TeachUI::EndWithError(const std::string& why) {
    engine::Log::Error(engine::Str(why, "; the tutorial ends here"));
    HideAll();
    CloseMe();
}

// Runs `fun` after the delay unless ShowUI has started a new chain meanwhile: a wait begun under
// chain 3 finds 4 and does nothing.
void TeachUI::Later(float delay, std::function<void()> fun) {
    const uint32_t chain = chain_;
    ExtendFun::DelayDoSecond(this, delay, [this, chain, fun = std::move(fun)] {
        if (chain == chain_) fun();
    });
}

void TeachUI::PointAtExit() {
    // Calls the base show directly, which brings the overlay back without starting a step or
    // raising chain_.
    UI::ShowUI();
    HideAll();
    GameSet::instance().gameOverCall = nullptr;
    GameUI* game = InGameScreen();
    engine::Transform* exit = game ? Field(game->exitBtnNode) : nullptr;
    if (!exit) return GiveUp("exitBtnNode");
    // This tap ends the tutorial, so nothing is passed to run after it.
    PressAndClose(exit, nullptr);
}

}  // namespace game
