/*
 * Any collision, whatever was touched, destroys the bullet's whole object, provided it has a
 * scene.
 */
#include "ragdoll/sniper_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace ragdoll {

void SniperBullet::OnCollisionEnter2D(const engine::Collision2D&) {
    if (engine::Scene* s = scene()) s->Destroy(gameObject());
}

}  // namespace ragdoll
