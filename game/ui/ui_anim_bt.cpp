/*
 * Turns pointer down and up into animator triggers; both go through Trigger, which looks the
 * animator up on demand and skips the animation when there is none.
 */
#include "game/ui/ui_anim_bt.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/game_const.h"

namespace game {

void UI_anim_Bt::Start() {
    animator = GetComponent<engine::Animator>();
}

void UI_anim_Bt::OnPointerDown(const engine::PointerEventData&) {
    Trigger(GameConst::kAniButtonPress);
}

void UI_anim_Bt::OnPointerUp(const engine::PointerEventData&) {
    Trigger(GameConst::kAniButtonRelease);
}

void UI_anim_Bt::Trigger(std::string_view name) {
    // A press can come before Start: the animator is looked up then.
    if (!animator) animator = GetComponent<engine::Animator>();
    if (animator) {
        animator->SetTrigger(name);
        return;
    }
    // The flag belongs to the component, so the release after a failed press does not warn again.
    if (!warned_)
        engine::Log::Warning("UI_anim_Bt on '" + gameObject()->name() +
                             "': no Animator on the object, the press plays nothing");
    warned_ = true;
}

}  // namespace game
