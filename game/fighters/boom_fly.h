#pragma once

#include "engine/core/ref.h"
#include "game/fighters/boom.h"

namespace game {

class People;

// A homing bomb: besides the trigger, it floats toward the nearest living opponent while the
// battle runs.
class Boom_Fly : public Boom {
public:
    engine::Ref<People> target;

    void FixedUpdate() override;

private:
    // Each living opponent strictly nearer than the current target (or, without one, the first
    // living one and then each strictly nearer) becomes the target.
    void Retarget();
};

}  // namespace game
