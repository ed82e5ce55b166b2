#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

class GameObject;

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

// What a colliding particle reports.
struct ParticleCollision {
    GameObject* other = nullptr;
    Vector3 intersection;
    Vector3 normal;
    Vector3 velocity;
};

// Result of the probe that tests particle paths against 2D colliders.
struct ParticleHit {
    GameObject* object = nullptr;
    Vector2 point;
    Vector2 normal;
};

// Simple square (or sprite) particles: a rate and bursts per cycle, emitted from the object's
// position along `direction` (local axes) within `spreadAngle` degrees, with a lifetime, speed,
// size, start colour and gravity; they fade out over their life. Simulated in Update on scaled
// time.
class ParticleSystem : public Drawable {
public:
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 5;
    float startSize = 0.1f;
    float endSizeFactor = 1;  // size at the end of life, as a factor of the start size
    Color startColor = Color::White();
    float gravityModifier = 0;
    float emissionRate = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    Vector3 direction{0, 1, 0};  // local axis of emission
    float spreadAngle = 25;      // degrees either side of the axis
    float shapeRadius = 0;       // emit from a disc of this radius (local x/y)
    bool worldSpace = true;      // particles stay where they were emitted when the object moves
    bool fadeOut = true;
    std::shared_ptr<Sprite> sprite;  // none: plain squares
    bool collision = false;          // needs a collision probe (see SetCollisionProbe)
    int randomSeed = 0;              // 0: seeded from the global random source
    Event<const ParticleCollision&> onParticleCollision;

    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // Emits `count` particles now, whether playing or not.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }
    // Advances by `seconds` (Update does this with the scaled frame time).
    void Simulate(float seconds);

    // Tests a particle's path from `from` to `to` in world x/y; set by the physics layer.
    using CollisionProbe =
        std::function<bool(const Vector2& from, const Vector2& to, ParticleHit& hit)>;
    static void SetCollisionProbe(CollisionProbe probe);

    void Awake() override;
    void Update() override;
    void Draw(RenderContext& context) override;

    struct Particle {
        Vector3 position;  // world or local, by worldSpace
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void EmitOne();
    Random& rng();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
    std::vector<bool> burstDone_;
    std::unique_ptr<Random> random_;
};

}  // namespace engine
