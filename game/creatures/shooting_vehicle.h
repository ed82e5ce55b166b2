#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/fighters/animal.h"

namespace game {

// What the four shooting vehicles share: a hull that sinks when the vehicle dies, a projectile
// template, a firing sound and effect, and a drive whose signed speed ramps while the target is out
// of range. Each kind adds its wheels, fire nodes and way of firing.
class ShootingVehicle : public Animal {
public:
    engine::Ref<engine::Transform> body;  // the hull
    std::string shell;                    // projectile template name
    std::string fireAudio;                // firing sound name
    engine::Ref<engine::ParticleSystem> fireEff;
    float topY = 0;     // the hull's local y when alive
    float bottomY = 0;  // and when wrecked
    float currentSpeed = 0;

    void Init(From from, const std::string& id, float pr) override;
    void SetLookFor(LookForword lookFor) override;
    void Die() override;
    void HitMe(int power) override;
    void FixedUpdate() override;

protected:
    // The hull's local position at set-up and its local y as a wreck.
    virtual engine::Vector3 HullPosition() const;
    virtual float WreckY() const;
    // Fires when the cool-down expires.
    virtual void FireAtTarget() = 0;
    // Turns the wheels after a drive of this step.
    virtual void TurnWheels() = 0;
    // Whether this kind hands its launch to the animation relay (catapult and tank).
    virtual bool LaunchesByAnimation() const { return false; }
    // One projectile from `node`: made at its world pose, started with the vehicle's power and
    // `side`; the node hides and shows again 0.5 s later.
    void Launch(engine::Transform* node, From side);
};

}  // namespace game
