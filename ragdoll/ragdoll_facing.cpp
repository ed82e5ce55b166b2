#include "ragdoll/ragdoll_facing.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint_2d.h"

namespace ragdoll {

void RagdollFacing::Awake() {
    appliedRight_ = facing >= 0;
}

// Animators write `facing` after the frame updates; catching the change here mirrors the limits
// before the next physics step.
void RagdollFacing::LateUpdate() {
    Apply();
}

void RagdollFacing::FixedUpdate() {
    Apply();
}

void RagdollFacing::Apply() {
    const bool right = facing >= 0;
    if (right == appliedRight_) return;
    appliedRight_ = right;
    std::vector<engine::HingeJoint2D*> hinges;
    gameObject()->GetComponentsInChildren<engine::HingeJoint2D>(hinges, true);
    for (engine::HingeJoint2D* hinge : hinges) {
        const engine::JointAngleLimits2D limits = hinge->limits();
        hinge->SetLimits({-limits.max, -limits.min});
    }
}

}  // namespace ragdoll
