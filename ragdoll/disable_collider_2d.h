#pragma once

#include <vector>

#include "engine/core/component.h"

namespace ragdoll {

// Makes two sets of colliders of this object's hierarchy ignore each other; on a body root with
// the defaults its limbs stop colliding among themselves. Ignored pairs are never restored.
class DisableCollider2D : public engine::Component {
public:
    enum class Target { ThisColliders = 0, ThisAndChildrenColliders = 1, ChildrenColliders = 2 };

    Target target1 = Target::ChildrenColliders;
    Target target2 = Target::ChildrenColliders;

    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Collider2D*> Colliders(Target target) const;
    void Apply(Target first, Target second);

    Target appliedTarget1_ = Target::ThisColliders;
    Target appliedTarget2_ = Target::ThisColliders;
};

}  // namespace ragdoll
