/*
 * Two input paths lead to Explode, and useNewInputSystem lets one through at a time: the action
 * callback when it is set, the polled button when it is not.
 */
#include "ragdoll/explosion.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "ragdoll/input_polling.h"
#include "ragdoll/ragdoll_limb.h"

namespace ragdoll {

void Explosion::OnExplode(const engine::InputActionContext& context) {
    if (context.started() && useNewInputSystem) Explode();
}

void Explosion::Update() {
    if (!useNewInputSystem && InputPolling::MouseButtonDown(0)) Explode();
}

void Explosion::Explode() {
    const engine::Vector2 center = transform()->position().xy();
    for (engine::Collider2D* collider :
         engine::Physics2D::OverlapCircleAll(center, explosionRadius)) {
        auto* limb = collider->gameObject()->GetComponent<RagdollLimb>();
        if (!limb || !limb->isCenterOfRagdoll || !limb->rigidbody) continue;
        // With the centre at (0, 0), a body at (1.5, 0) and force 100, the impulse is (150, 0); a
        // body exactly at the centre gets none.
        const engine::Vector2 away = limb->rigidbody->transform()->position().xy() - center;
        limb->rigidbody->AddForce(away * explosionForce, engine::ForceMode2D::Impulse);
    }
}

}  // namespace ragdoll
