#pragma once

#include "engine/core/component.h"

namespace ragdoll {

// The axis a held item is mirrored about.
enum class FlipMode { X = 0, Y = 1, Z = 2 };

// Mirrors a held item while it points backwards (its angle outside minRotation..endRotation), so
// it never shows upside down. Interact switches it on while the item is held.
class RotationFlipper : public engine::Component {
public:
    bool activeRotationFlip = false;
    float minRotation = -90;  // degrees
    float endRotation = 90;
    FlipMode flipMode = FlipMode::X;

    void Update() override;
};

}  // namespace ragdoll
