#pragma once

#include "engine/core/component.h"

namespace ragdoll {

// Keeps the hinge limits of a body on the side it faces. Limb geometry never mirrors, so a body
// facing the other way bends its knees, hips, shoulders and elbows the other way round: each hinge
// below this object gets its limits mirrored ([min, max] becomes [-max, -min]) whenever the sign
// of `facing` changes. The template's limits are those of the facing it starts with. Pose clips
// animate `facing`.
class RagdollFacing : public engine::Component {
public:
    float facing = 1;  // animated: >= 0 faces +x, < 0 faces -x

    void Awake() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    bool facingRight() const { return appliedRight_; }

private:
    void Apply();

    bool appliedRight_ = true;
};

}  // namespace ragdoll
