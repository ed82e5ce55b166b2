#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

// Plays a button's press animation when the pointer goes down on it and its release animation
// when it comes up, through the triggers GameConst::kAniButtonPress and kAniButtonRelease of the
// animator on the button's own object.
class UI_anim_Bt : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    // Kept for scenes that set it; the animation's own clips decide how long a press takes.
    float OverTime = 0.25f;

    void Start() override;
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

private:
    void Trigger(std::string_view name);

    engine::Ref<engine::Animator> animator;
    bool warned_ = false;
};

}  // namespace game
