#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/fighters/weapon_f.h"

namespace game {

// A flame thrower: each attack burns every opponent near checkPos once per 0.5 s for FireTime.
class Weapon_Fire : public Weapon_F {
public:
    engine::Ref<engine::ParticleSystem> fireEff;
    float FireTime = 1;
    engine::Ref<engine::Transform> checkPos;
    bool isFiring = false;
    float hitCD = 0;

    void Init(People* father) override;
    void SetAtk(bool isAtk) override;
    void FixedUpdate() override;

private:
    // One burn tick: every opponent in the flame loses Power once, through one of its limbs.
    void Burn();
};

}  // namespace game
