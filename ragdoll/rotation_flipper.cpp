/*
 * Each frame, while switched on, compares the angle between the object's right axis and world +x
 * with the allowed range, and sets the local scale to a mirrored or plain one.
 */
#include "ragdoll/rotation_flipper.h"

#include "engine/core/transform.h"
#include "engine/core/vector2.h"

namespace ragdoll {

void RotationFlipper::Update() {
    if (!activeRotationFlip) return;
    const engine::Vector3 right = transform()->right();
    const float angle = engine::Vector2::SignedAngle({right.x, right.y}, engine::Vector2::Right());
    engine::Vector3 scale = engine::Vector3::One();
    // The bounds themselves count as inside: with -90..90, an angle of 90 stays plain and 120 is
    // mirrored.
    if (angle < minRotation || angle > endRotation) {
        switch (flipMode) {
            case FlipMode::X:
                scale = {1, -1, 1};
                break;
            case FlipMode::Y:
                scale = {-1, 1, 1};
                break;
            case FlipMode::Z:
                scale = {1, 1, -1};
                break;
            default:
                return;
        }
    }
    // Replaces the whole scale, so a size other than 1 set elsewhere is lost while this is active.
    transform()->SetLocalScale(scale);
}

}  // namespace ragdoll
