#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/teach_screen.h"
#include "game/ui/ui.h"

namespace game {

// Where a tutorial message is shown.
enum class TeachPos { Top = 0, Bottom = 1 };

// The first-launch tutorial: an overlay over the in-game screen that leads through one sandbox
// match. Each step types a message, points the hand and shrinks the spotlight onto one control
// or spot; the tap on the spotlight (`btn`) performs the step for the player, hides the pointers
// and starts the next step 0.4 s later. The last step presses fight and leaves a continuation in
// GameSet::gameOverCall that points at the exit button once the match is over. The overlay
// blocks every tap but the spotlight's, so the only way on is the step's own tap.
class TeachUI : public UI, public ITeachScreen {
public:
    engine::Ref<engine::Transform> lookAtNode;
    engine::Ref<engine::RectTransform> lookAt;
    engine::Ref<engine::Transform> Hand;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Transform> TipsNode;
    engine::Ref<engine::Text> tips;
    engine::Ref<engine::Transform> topPos;
    engine::Ref<engine::Transform> bottomPos;

    // Opens the overlay and starts the step `part`; a step still pending from an earlier call is
    // dropped, so only one chain of steps ever runs.
    using UI::ShowUI;
    void ShowUI(TeachPart part) override;

    // Hides spotlight, hand and message, and disarms `btn`.
    void HideAll();
    // Types `msg` into the message box over 1 s at `pos`.
    void ShowMsg(const std::string& msg, TeachPos pos);
    // Shows the hand pointing at `pos` (screen pixels).
    void ShowHand(const engine::Vector3& pos);
    // Shrinks the spotlight onto `pos` (screen pixels) down to `size` (its own units; `btn`
    // takes the same size) and arms `btn` with `call` at once.
    void ShowLookAt(const engine::Vector3& pos, std::function<void()> call,
                    const engine::Vector2& size = engine::Vector2(kSpotSize, kSpotSize));

    void T1();
    void T2();
    void T3();
    void T4();
    void T5();
    void T6();
    void T7();
    void T8();
    void T9();
    void T10();

    // The point the hand and the spotlight aim at for `target`, and where a placement step
    // places: the centre of its rectangle (screen pixels), or its position without one.
    static engine::Vector3 TargetPoint(engine::Transform* target);
    // The spotlight's final size for `target`: 200 x 200, widened on each axis where the
    // target's rectangle would not fit inside it with a small margin.
    engine::Vector2 SpotSizeFor(engine::Transform* target) const;

    // The spotlight's size over a small target (its own units).
    static constexpr float kSpotSize = 200;

private:
    enum class Effect { Click, Place };
    enum class Target { FirstEntry, LeftSpot, RightSpot, HotTab, ColdTab };
    struct StepRow;

    // The waiting step `index` (T1 = 0): its message, hand and spotlight on its target; the tap
    // performs its effect, hides the pointers and starts the next step 0.4 s later. `logStart`
    // is false for T1, which logs before its opening delay.
    void RunStep(size_t index, bool logStart = true);
    // The in-game control a step points at, or null.
    static engine::Transform* Resolve(Target target);
    // The action of a step's tap.
    void Perform(engine::Transform* target, Effect effect);
    // Hand and spotlight on `target`; its tap clicks it, hides everything, closes the overlay and
    // then runs `after` (if any).
    void PressAndClose(engine::Transform* target, std::function<void()> after);
    // A tap on the control that sits on `target`'s own object, as if the player had made it.
    static void ClickOn(engine::Transform* target);
    // The first picker entry of the in-game screen, or null.
    static engine::Transform* FirstEntry();
    // A target the scene lacks leaves no way forward: the overlay closes instead of blocking the
    // game, with an error naming it.
    void GiveUp(const char* targetName);
    // Ends the tutorial with an error saying `why`.
    void EndWithError(const std::string& why);
    // Runs `fun` `delay` seconds later unless another ShowUI has started a new chain since.
    void Later(float delay, std::function<void()> fun);
    // What the game-over screen runs in the sandbox: the exit button, then the main page.
    void PointAtExit();

    // The message's typing and the spotlight's shrinking in progress.
    engine::Tween typing_;
    engine::Tween shrinking_;
    // Bumped by each ShowUI: a delayed step of an older chain sees it changed and does nothing.
    uint32_t chain_ = 0;
};

}  // namespace game
