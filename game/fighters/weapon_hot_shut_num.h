#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/fighters/weapon_f.h"

namespace game {

// A burst gun: one projectile per attack; the fighter repeats the attack shootNum times, cd apart.
class Weapon_Hot_ShutNum : public Weapon_F {
public:
    engine::Ref<engine::ParticleSystem> fireEff;
    engine::Ref<engine::Transform> fireNode;
    // The projectile template, by name.
    std::string shell;
    int shootNum = 3;
    float cd = 0.2f;

    void Init(People* father) override;
    void SetAtk(bool isAtk) override;
};

}  // namespace game
