#pragma once

#include <functional>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

// Relays the attack animation's events to actions that creatures and vehicles set.
class aniState : public engine::Component {
public:
    std::function<void()> AniCall;   // the attack moment
    std::function<void()> AniCall2;  // the end of the attack animation
    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::Animator> anitor;

    void Call() {
        if (AniCall) AniCall();
    }
    void Done() {
        if (AniCall2) AniCall2();
    }
};

}  // namespace game
