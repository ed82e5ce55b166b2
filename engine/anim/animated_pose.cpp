#include "engine/anim/animated_pose.h"

#include "engine/core/transform.h"

namespace engine {

void AnimatedPose::Awake() {
    restPosition_ = transform()->localPosition();
    restRotation_ = transform()->localRotation();
    // The transform shows the rest pose, which is the pose of all-zero values; a template that
    // starts the values elsewhere gets them on at the first late update.
    appliedAngle_ = appliedX_ = appliedY_ = 0;
}

void AnimatedPose::LateUpdate() {
    if (angle == appliedAngle_ && offsetX == appliedX_ && offsetY == appliedY_) return;
    appliedAngle_ = angle;
    appliedX_ = offsetX;
    appliedY_ = offsetY;
    transform()->SetLocalPositionAndRotation(
        restPosition_ + Vector3(offsetX, offsetY, 0),
        restRotation_ * Quaternion::AngleAxis(angle, Vector3::Forward()));
}

}  // namespace engine
