#include "ragdoll/color_splat_particles.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"

namespace ragdoll {

void ColorSplatParticles::InstallPhysicsCollisionProbe() {
    engine::ParticleSystem::SetCollisionProbe(
        [](const engine::Vector2& from, const engine::Vector2& to, engine::ParticleHit& hit) {
            const engine::Vector2 path = to - from;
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
    InstallPhysicsCollisionProbe();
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
    const engine::Color color = particles_->startColor;
    const auto& resolve = s->templateResolver();
    std::shared_ptr<const engine::Template> tpl = resolve ? resolve(colorSplatPrefab) : nullptr;
    if (!tpl) {
        if (!reportedMissing_)
            engine::Log::Error(engine::Str("ColorSplatParticles on '", gameObject()->name(),
                                           "': splat template '", colorSplatPrefab, "' not found"));
        reportedMissing_ = true;
        return;
    }
    engine::Ref<engine::GameObject> splat =
        s->Instantiate(*tpl, collision.intersection, engine::Quaternion::Identity());
    if (!splat) return;  // the scene logged why
    if (engine::Transform* parent = colorSplatParent.get())
        splat->transform()->SetParent(parent, true);
    if (auto* renderer = splat->GetComponent<engine::SpriteRenderer>()) renderer->color = color;
}

}  // namespace ragdoll
