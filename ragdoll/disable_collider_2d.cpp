/*
 * Gathers two collider sets and has the physics world ignore the pairs between them. Awake applies
 * the targets once, and Update applies them again only when one has changed, so a collider added
 * later is not covered until then.
 */
#include "ragdoll/disable_collider_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "ragdoll/active_components.h"

namespace ragdoll {

void DisableCollider2D::Awake() {
    Apply(target1, target2);
}

void DisableCollider2D::Update() {
    if (target1 != appliedTarget1_ || target2 != appliedTarget2_) Apply(target1, target2);
}

std::vector<engine::Collider2D*> DisableCollider2D::Colliders(Target target) const {
    std::vector<engine::Collider2D*> own;
    gameObject()->GetComponents<engine::Collider2D>(own);
    if (target != Target::ChildrenColliders && target != Target::ThisAndChildrenColliders)
        return own;
    std::vector<engine::Collider2D*> all;
    GetActiveComponentsInChildren<engine::Collider2D>(*gameObject(), all);
    if (target == Target::ThisAndChildrenColliders) return all;
    // The hierarchy search also returns this object's own colliders, which ChildrenColliders must
    // leave out.
    std::erase_if(all, [&own](engine::Collider2D* c) {
        return std::find(own.begin(), own.end(), c) != own.end();
    });
    return all;
}

void DisableCollider2D::Apply(Target first, Target second) {
    appliedTarget1_ = first;
    appliedTarget2_ = second;
    for (engine::Collider2D* c1 : Colliders(first)) {
        // With equal targets the sets match: three colliders give six calls, each pair in both
        // orders, and none with itself.
        for (engine::Collider2D* c2 : Colliders(second))
            if (c1 != c2) engine::Physics2D::IgnoreCollision(c1, c2, true);
    }
}

}  // namespace ragdoll
