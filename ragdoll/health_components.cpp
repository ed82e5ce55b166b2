/*
 * Ties the names used in templates to the C++ types, fields and methods behind them, with the
 * render types registered ahead of the components that build on them.
 */
#include "ragdoll/health_components.h"

#include "engine/core/type_builder.h"
#include "engine/render/register_render_components.h"
#include "ragdoll/color_splat.h"
#include "ragdoll/color_splat_particles.h"
#include "ragdoll/color_splat_system.h"
#include "ragdoll/explosion.h"
#include "ragdoll/health.h"
#include "ragdoll/health_system.h"
#include "ragdoll/weapon.h"

namespace ragdoll {

void RegisterHealthComponents() {
    using engine::RegisterComponent;
    engine::RegisterRenderComponents();

    // The strings are separate from the C++ enumerators, so renaming an enumerator does not change
    // what templates must write, while changing a string or number here does.
    engine::RegisterEnum<WeaponType>("WeaponType", {{"Harmless", 0}, {"Bullet", 1}, {"Meele", 2}});

    RegisterComponent<Health>("Health").Field("health", &Health::health);
    // OnDeath is registered in the same way as the plain number, although it is an event.
    RegisterComponent<HealthSystem>("HealthSystem")
        .Field("minMeeleForce", &HealthSystem::minMeeleForce)
        .Field("OnDeath", &HealthSystem::OnDeath);
    RegisterComponent<ColorSplatSystem>("ColorSplatSystem")
        .Field("colorSplatParticleSystemPrefab", &ColorSplatSystem::colorSplatParticleSystemPrefab)
        .Field("hitParticleSystemPrefab", &ColorSplatSystem::hitParticleSystemPrefab);
    RegisterComponent<ColorSplatParticles>("ColorSplatParticles")
        .Field("colorSplatPrefab", &ColorSplatParticles::colorSplatPrefab)
        .Field("colorSplatParent", &ColorSplatParticles::colorSplatParent);
    RegisterComponent<ColorSplat>("ColorSplat").Field("sprites", &ColorSplat::sprites);
    // OnExplode is registered by name as well, since it is a callback for an input action and not
    // a value to fill in.
    RegisterComponent<Explosion>("Explosion")
        .Field("explosionRadius", &Explosion::explosionRadius)
        .Field("explosionForce", &Explosion::explosionForce)
        .Field("useNewInputSystem", &Explosion::useNewInputSystem)
        .Method("OnExplode", &Explosion::OnExplode);
}

}  // namespace ragdoll
