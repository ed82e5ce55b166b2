/*
 * Emits, moves and draws particles held in one flat list. Update passes the frame time to
 * Simulate, which first emits by rate and bursts while playing, then ages and moves the particles,
 * removes the dead and last reports collisions; Draw only reads the result. Emission and movement
 * are separate, so live particles go on after Stop. The collision probe is one function shared by
 * all systems, while each system has its own random source.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
// A function-local static is built on first use, so the probe can be set even during the static
// initialisation of another source file.
ParticleSystem::CollisionProbe& Probe() {
    static ParticleSystem::CollisionProbe probe;
    return probe;
}
constexpr float kGravity = -9.81f;
}  // namespace

void ParticleSystem::SetCollisionProbe(CollisionProbe probe) {
    Probe() = std::move(probe);
}

Random& ParticleSystem::rng() {
    // The seed is read once, at the first random draw; changing randomSeed later has no effect,
    // and Play does not restart the sequence.
    if (!random_) {
        uint32_t seed =
            randomSeed != 0 ? static_cast<uint32_t>(randomSeed) : Random::Global().NextUInt();
        random_ = std::make_unique<Random>(seed);
    }
    return *random_;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Play on a running system changes nothing; after a stop it starts a new cycle and leaves live
    // particles alone.
    if (!playing_) {
        cycleTime_ = 0;
        emitCarry_ = 0;
        burstDone_.assign(bursts.size(), false);
    }
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // No further than there is room for: a template's count or limit may be anything.
    const int64_t room = int64_t{maxParticles} - static_cast<int64_t>(particles_.size());
    const int64_t n = std::min<int64_t>(count, room);
    for (int64_t i = 0; i < n; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Random& r = rng();
    Vector3 axis = direction.Normalized();
    if (axis == Vector3::Zero()) axis = Vector3::Up();
    Vector3 dir;
    // The planar branch turns about z, which would leave an axis along z unchanged and give no
    // spread.
    if (std::fabs(axis.z) > 0.999f) {
        // An axis out of the plane: a cone around it.
        const float tilt = r.Range(0.0f, spreadAngle);
        const float around = r.Range(0.0f, 360.0f);
        dir = Quaternion::AngleAxis(around, axis) *
              (Quaternion::AngleAxis(tilt, Vector3::Right()) * axis);
    } else {
        dir = Quaternion::AngleAxis(r.Range(-spreadAngle, spreadAngle), Vector3::Forward()) * axis;
    }
    Vector3 offset;
    if (shapeRadius > 0) offset = Vector3(r.InsideUnitCircle() * shapeRadius);
    Particle p;
    p.age = 0;
    // The floor keeps the lifetime above zero, because Draw divides by it.
    p.lifetime = std::max(0.01f, startLifetime);
    p.size = startSize;
    p.color = startColor;
    if (worldSpace) {
        const Transform* t = transform();
        p.position = t->TransformPoint(offset);
        p.velocity = t->TransformDirection(dir) * startSpeed;
    } else {
        p.position = offset;
        p.velocity = dir * startSpeed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    if (playing_) {
        const float cycle = std::max(0.01f, duration);
        float remaining = seconds;
        while (playing_ && remaining > 0) {
            // A long frame is cut at the cycle end: with a duration of 5, cycleTime_ at 4.9 and
            // 0.3 s to go, the steps are 0.1 and 0.2, so the bursts of both cycles get their turn.
            const float step = std::min(remaining, cycle - cycleTime_);
            const float from = cycleTime_;
            cycleTime_ += step;
            remaining -= step;
            emitCarry_ += emissionRate * step;
            if (!(emitCarry_ >= 0)) emitCarry_ = 0;  // a negative or NaN rate emits nothing
            // The fraction waits for later steps: rate 10 at 0.016 s adds 0.16, so the seventh
            // step reaches 1.12, emits one and keeps 0.12.
            const float whole = std::floor(emitCarry_);
            emitCarry_ = std::isfinite(whole) ? emitCarry_ - whole : 0;
            // Emit stops at the limit anyway; a huge rate must not overflow the conversion.
            Emit(whole < 2147483648.0f ? static_cast<int>(whole) : std::numeric_limits<int>::max());
            if (burstDone_.size() != bursts.size()) burstDone_.assign(bursts.size(), false);
            for (size_t i = 0; i < bursts.size(); ++i) {
                // Both ends count, so a burst at time 0 fires, and one on a step boundary matches
                // two steps; burstDone_ keeps it to one per cycle.
                if (!burstDone_[i] && bursts[i].time >= from && bursts[i].time <= cycleTime_) {
                    burstDone_[i] = true;
                    Emit(bursts[i].count);
                }
            }
            if (cycleTime_ >= cycle) {
                if (looping) {
                    cycleTime_ = 0;
                    burstDone_.assign(bursts.size(), false);
                } else {
                    playing_ = false;
                }
            }
        }
    }
    const Vector3 gravity{0, kGravity * gravityModifier, 0};
    const CollisionProbe& probe = Probe();
    const bool probing = collision && probe;
    std::vector<ParticleCollision> hits;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        const Vector3 next = p.position + p.velocity * seconds;
        if (probing && p.age < p.lifetime) {
            Vector2 from =
                worldSpace ? p.position.xy() : transform()->TransformPoint(p.position).xy();
            Vector2 to = worldSpace ? next.xy() : transform()->TransformPoint(next).xy();
            ParticleHit hit;
            if (from != to && probe(from, to, hit)) {
                hits.push_back({hit.object, Vector3(hit.point), Vector3(hit.normal), p.velocity});
                p.age = p.lifetime;  // a particle dies where it hits
                continue;
            }
        }
        p.position = next;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Handlers run after the loop and the removal, so one that emits or clears does not disturb an
    // iteration over particles_.
    for (const ParticleCollision& hit : hits) onParticleCollision.Invoke(hit);
}

void ParticleSystem::Draw(RenderContext& context) {
    if (particles_.empty()) return;
    const Sprite* shape = sprite.get();
    static const Sprite square(Texture::White(), Rect(0, 0, 1, 1), {0.5f, 0.5f}, 1.0f);
    if (!shape) shape = &square;
    const Vector2 native = shape->size();
    // Dividing by the longer side makes that side equal the particle size: a 2 by 1 sprite at size
    // 0.1 gets scale 0.05. A sprite without extent divides by 1.
    const float nativeMax = std::max(native.x, native.y) > 0 ? std::max(native.x, native.y) : 1.0f;
    const Matrix4x4& local = transform()->localToWorldMatrix();
    const Color tint = material.tint();
    for (const Particle& p : particles_) {
        const float life = Mathf::Clamp01(p.age / p.lifetime);
        const float size = p.size * Mathf::Lerp(1.0f, endSizeFactor, life) / nativeMax;
        Color c = p.color * tint;
        if (fadeOut) c.a *= 1.0f - life;
        const Vector3 world = worldSpace ? p.position : local.MultiplyPoint3x4(p.position);
        // The object's rotation and scale can shift a particle's position but do not turn or
        // resize its quad.
        const Matrix4x4 place =
            Matrix4x4::TRS(world, Quaternion::Identity(), Vector3(size, size, size));
        SpriteRenderer::DrawSpriteQuad(context, *shape, place, false, false, c);
    }
}

}  // namespace engine
