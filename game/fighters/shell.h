#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/fighters/side.h"

namespace game {

// A projectile, on the root of its template, made at a muzzle and started with Init. The base is
// the plain bullet: it flies straight, lives 3 s and damages what it meets of the other side.
// The kinds override the frame handler, the contact handler and Init, in that slot order.
//
// A projectile acts on its first effective contact only (`spent`): a bullet that crosses two
// limbs in one move hits the nearer one. Every move is swept, because a projectile covers more
// than the thinnest limb between two steps; the contacts the sweep finds go to the same contact
// handler as the physics contacts, nearest first.
class Shell : public engine::Component {
public:
    // The launch impulse of the physics kinds is Speed times this nominal frame time, so the
    // launch does not depend on the frame rate.
    static constexpr float kLaunchFrameTime = 1.0f / 60.0f;
    // Physics kinds that meet nothing are removed after this long (or below the map).
    static constexpr float kUnspentLifetime = 10.0f;
    // Bullets and rockets are removed this long after Init.
    static constexpr float kStraightLifetime = 3.0f;

    float Speed = 10;
    int power = 0;
    From from = From::Enemy;
    // Set by the first contact that acts; every later contact is ignored.
    bool spent = false;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    virtual void Init(int power, From from);

protected:
    // Stores the shot's power and side and starts tracking the path.
    void Arm(int power, From from);
    // Bullets and rockets: moves by -right × Speed × frame time in the world and sweeps the way.
    void FlyStraight();
    // Physics kinds: one impulse along -up, and removal once they miss everything.
    void Launch(engine::Rigidbody2D* body);
    // Physics kinds, every physics step: removal below the map, then the sweep of the last step.
    void FollowPhysics();
    // Tests the path from `from` to `to` and hands what it meets to OnTriggerEnter2D, nearest
    // first, until the projectile is spent.
    void SweepPath(const engine::Vector2& from, const engine::Vector2& to);
    // Where the contact being handled happened: the swept hit point, else the position.
    engine::Vector3 ImpactPoint() const;
    // What the physics kinds that burst on their first contact (grenade, rock) show where they
    // burst; a creature shows `onBleeder` or `onDryCreature` by whether it bleeds.
    struct BurstLook {
        std::string onLimb;
        std::string alsoOnLimb;
        std::string onShield;
        std::string onBleeder;
        std::string onDryCreature;
        std::string onGround;
    };
    // The contact rule of those kinds: gone on an opponent's limb, shield or creature (hitting it
    // with impulse 10), on a bomb of either side (setting it off) and on the ground.
    void BurstOnContact(engine::Collider2D& other, const BurstLook& look);
    // The effect template `name` at `at`; nothing for a blank name.
    void SpawnEffect(const std::string& name, const engine::Vector3& at) const;
    void DestroySelf();

private:
    bool BelowMap() const;

    engine::Vector2 lastPosition_;
    bool sweeping_ = false;
    engine::Vector2 sweepPoint_;
};

}  // namespace game
