#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"

namespace ragdoll {

// On a splat particle effect: every particle that hits a collider leaves a splat sprite (the
// `colorSplatPrefab` template) where it hit, in the effect's current start colour, under
// `colorSplatParent` when one is set.
class ColorSplatParticles : public engine::Component {
public:
    std::string colorSplatPrefab;
    engine::Ref<engine::Transform> colorSplatParent;

    void OnParticleCollision(const engine::ParticleCollision& collision);

    void Awake() override;
    void OnDestroy() override;

    // Lets colliding particles find the physics world's colliders: a particle stops at the first
    // solid collider its path enters (triggers and colliders it starts inside do not count).
    // RegisterRagdollComponents installs it; the splats rely on it.
    static void InstallPhysicsCollisionProbe();

private:
    engine::Ref<engine::ParticleSystem> particles_;
    engine::ListenerId listener_ = 0;
    std::optional<std::string> failedTemplate_;  // the splat template that could not be made
};

}  // namespace ragdoll
