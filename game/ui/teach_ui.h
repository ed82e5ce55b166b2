#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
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

    // Opens the overlay and starts the step `part`.
    using UI::ShowUI;
    void ShowUI(TeachPart part) override;

    // Hides spotlight, hand and message, and disarms `btn`.
    void HideAll();
    // Types `msg` into the message box over 1 s at `pos`.
    void ShowMsg(const std::string& msg, TeachPos pos);
    // Shows the hand pointing at `pos` (screen pixels).
    void ShowHand(const engine::Vector3& pos);
    // Shrinks the spotlight onto `pos` (screen pixels) and arms `btn` with `call` at once.
    void ShowLookAt(const engine::Vector3& pos, std::function<void()> call);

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

private:
    enum class Effect { Click, Place };

    // One waiting step: message `term` (none when empty), hand and spotlight on `target`; the
    // tap performs `effect` on it, hides the pointers and starts `next` 0.4 s later.
    void Step(const char* name, std::string_view term, engine::Transform* target,
              const char* targetName, Effect effect, void (TeachUI::*next)());
    // The action of a step's tap.
    void Perform(engine::Transform* target, Effect effect);
    // A tap on the control that sits on `target`'s own object, as if the player had made it.
    static void ClickOn(engine::Transform* target);
    // The first picker entry of the in-game screen, or null.
    static engine::Transform* FirstEntry();
    // A target the scene lacks leaves no way forward: the overlay closes instead of blocking the
    // game, with an error naming it.
    void GiveUp(const char* targetName);
    // What the game-over screen runs in the sandbox: the exit button, then the main page.
    void PointAtExit();

    // The message's typing and the spotlight's shrinking in progress.
    engine::Tween typing_;
    engine::Tween shrinking_;
};

}  // namespace game
