#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/fighters/animal.h"

namespace game {

// The motorbike: it acts only while a fighter of its side rides it. It always drives toward its
// target and rams: while its cool-down has run out it sweeps a ray between two points of the bike
// every physics step; each opponent on the ray is struck once, the bike takes half of that itself,
// and after a strike it bounces back and restarts its cool-down.
class MoTo : public Animal {
public:
    engine::Ref<engine::Transform> motoBody;
    engine::Ref<engine::Transform> roll_1;
    engine::Ref<engine::Transform> roll_2;
    engine::Ref<engine::AudioSource> au;
    engine::Ref<engine::ParticleSystem> eff;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    // Signed drive speed along the facing, units per second.
    float currentSpeed = 0;

    void Init(From from, const std::string& id, float pr) override;
    void SetLookFor(LookForword lookFor) override;
    Animal* RideMe(People* people) override;
    void HitMe(int power) override;
    void Die() override;
    void FixedUpdate() override;

private:
    // The ram sweep, at the end of every acting step.
    void DealRay();
    // The rider's motorbike pose on or off.
    static void SetRidingPose(People& rider, bool on);
    void StopEngine();
};

}  // namespace game
