#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/core/vector3.h"
#include "engine/render/particle_system.h"
#include "game/fighters/animal.h"

namespace game {

// What the four shooting vehicles share: a hull that sinks when the vehicle dies, a projectile
// template, a firing sound and effect, and a drive whose signed speed ramps while the target is out
// of range. Each kind adds its wheels, fire nodes and way of firing.
//
// Set-up, targeting and death follow the creature's rules with these differences: the vehicle
// drives instead of walking by animation, sets no animator parameter, takes hits without the hit
// sound and, dying, explodes and leaves its seat and rider alone. Every delayed step (volleys,
// bursts, fire nodes showing again, the wreck's removal) is hosted by the vehicle, so it runs on
// after the vehicle's death and is dropped with its object.
class ShootingVehicle : public Animal {
public:
    engine::Ref<engine::Transform> body;  // the hull
    std::string shell;                    // projectile template name
    std::string fireAudio;                // firing sound name
    engine::Ref<engine::ParticleSystem> fireEff;
    float topY = 0;     // the hull's local y when alive
    float bottomY = 0;  // and when wrecked
    // Signed drive speed: ramps while driving, kept while standing, 0 after a step with no target.
    float currentSpeed = 0;

    void Init(From from, const std::string& id, float pr) override;
    void SetLookFor(LookForword lookFor) override;
    void Die() override;
    void HitMe(int power) override;
    void FixedUpdate() override;

protected:
    // Degrees a wheel turns per step for each unit of drive speed.
    static constexpr float kWheelDegreesPerSpeed = 4.0f;

    // The hull's local position at set-up and its local y as a wreck.
    virtual engine::Vector3 HullPosition() const;
    virtual float WreckY() const;
    // Fires when the cool-down expires.
    virtual void FireAtTarget() = 0;
    // Turns the wheels after a drive of this step.
    virtual void TurnWheels() = 0;
    // Whether this kind launches at its firing clip's event (catapult and tank): Init hands
    // ClipLaunch to the animation relay with the side it was given.
    virtual bool LaunchesByAnimation() const { return false; }
    virtual void ClipLaunch(From side);
    // Whether the launch is turned about y for a vehicle facing Left. The fire nodes sit under the
    // mirrored art, whose negative scale moves them but does not turn them, so a node aimed for
    // facing Right would shoot away from the opponent; the tank turns its node itself instead.
    virtual bool TurnsLaunchWithFacing() const { return true; }

    // The projectile template when `node` can launch now: the node exists and the template loads
    // (once, at the first shot). Null, reported, otherwise (`what` names the node in the report).
    const engine::Template* ReadyToLaunch(const engine::Transform* node, const std::string& what);
    // One projectile of `tpl` from `node`: made at its world pose at the scene root, started with
    // the vehicle's power and `side`; the node hides and shows again 0.5 s later.
    void Launch(engine::Transform* node, const engine::Template& tpl, From side);
    void PlayFireSound() const;
    // The muzzle effect; reported when missing and `required`.
    void PlayFireEffect(bool required) const;
    // Plays the firing clip (the default clip of aniS.ani); false, reported, when there is none.
    bool PlayFiringClip() const;
    // The cart and catapult wheel rule: the wheel's world z angle turns against the drive.
    void SpinWheel(engine::Transform* wheel) const;
    // A line of the error log that names this vehicle; each problem is reported once.
    void Report(const std::string& what) const;

private:
    std::shared_ptr<engine::Template> shellTemplate;
    std::string triedShell;
    bool shellTried = false;
    mutable std::set<std::string> reported;
};

}  // namespace game
