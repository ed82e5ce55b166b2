#pragma once

#include <functional>

#include "engine/core/component.h"

namespace game {

// Relays the attack animation's events to actions that creatures and vehicles set.
class aniState : public engine::Component {
public:
    std::function<void()> AniCall;   // the attack moment
    std::function<void()> AniCall2;  // the end of the attack animation

    void Call() {
        if (AniCall) AniCall();
    }
    void Done() {
        if (AniCall2) AniCall2();
    }
};

}  // namespace game
