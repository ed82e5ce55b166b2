#pragma once

#include "engine/core/component.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector3.h"

namespace engine {

// Lets clips move an object: clips drive float fields, not transforms, so this component holds the
// pose as floats (a turn about z and a shift) and puts it onto its object's local transform after
// the animators have run, relative to the pose the object was made with. It writes only when a
// value has changed, so a move made by code stays only until a clip next changes a value: the pose
// is then rebuilt from the rest pose and that move is lost.
class AnimatedPose : public Component {
public:
    float angle = 0;    // degrees about z, added to the rest rotation
    float offsetX = 0;  // local units, added to the rest position
    float offsetY = 0;

    void Awake() override;
    void LateUpdate() override;

private:
    Vector3 restPosition_;
    Quaternion restRotation_;
    float appliedAngle_ = 0;
    float appliedX_ = 0;
    float appliedY_ = 0;
};

}  // namespace engine
