/*
 * Leaves a tinted splat where a particle hits something. The installed probe turns a particle's
 * path into a physics ray and reports what it meets; collisions reach the listener added in Awake,
 * which spawns the template at the point of impact. A template that fails is remembered, so
 * repeated hits with it cost one log line.
 */
#include "ragdoll/color_splat_particles.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "ragdoll/template_spawn.h"

namespace ragdoll {

void ColorSplatParticles::InstallPhysicsCollisionProbe() {
    // Captures nothing, so the probe depends on no component staying alive.
    engine::ParticleSystem::SetCollisionProbe(
        [](const engine::Vector2& from, const engine::Vector2& to, engine::ParticleHit& hit) {
            const engine::Vector2 path = to - from;
            // The first hit that passes is taken, in the order RaycastAll returns them; without
            // one, `hit` is left untouched.
            for (const engine::RaycastHit2D& h :
                 engine::Physics2D::RaycastAll(from, path, path.Magnitude())) {
                // A particle born inside a limb flies out of it rather than dying on the spot.
                if (h.collider->isTrigger() || h.distance <= 0) continue;
                hit.object = h.collider->gameObject();
                hit.point = h.point;
                hit.normal = h.normal;
                return true;
            }
            return false;
        });
}

void ColorSplatParticles::Awake() {
    particles_ = GetComponent<engine::ParticleSystem>();
    if (!particles_) {
        engine::Log::Error(engine::Str("ColorSplatParticles on '", gameObject()->name(),
                                       "' has no ParticleSystem: it makes no splats"));
        return;
    }
    // The listener holds a Ref rather than `this`, so a call after destruction is dropped.
    engine::Ref<ColorSplatParticles> self(this);
    listener_ = particles_->onParticleCollision.AddListener(
        [self](const engine::ParticleCollision& collision) {
            if (self) self->OnParticleCollision(collision);
        });
}

void ColorSplatParticles::OnDestroy() {
    if (particles_) particles_->onParticleCollision.RemoveListener(listener_);
}

void ColorSplatParticles::OnParticleCollision(const engine::ParticleCollision& collision) {
    engine::Scene* s = scene();
    if (!s || !particles_ || IsBeingDestroyed()) return;
    // Splats come by the hundred: a template that failed once is not tried for every particle.
    if (failedTemplate_ == colorSplatPrefab) return;
    const engine::Color color = particles_->startColor;
    std::string error;
    engine::Ref<engine::GameObject> splat = SpawnTemplate(
        *s, colorSplatPrefab, collision.intersection, engine::Quaternion::Identity(), &error);
    if (!splat) {
        failedTemplate_ = colorSplatPrefab;
        engine::Log::Error(engine::Str("ColorSplatParticles on '", gameObject()->name(),
                                       "': no splat from '", colorSplatPrefab, "': ", error));
        return;
    }
    // `true` keeps the splat at its world position while it changes parent.
    if (engine::Transform* parent = colorSplatParent.get())
        splat->transform()->SetParent(parent, true);
    // ColorSplat's Start does not touch the colour, so this tint outlasts its choice of sprite.
    if (auto* renderer = splat->GetComponent<engine::SpriteRenderer>()) renderer->color = color;
}

}  // namespace ragdoll
