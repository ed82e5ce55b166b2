#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/fighters/weapon_f.h"

namespace game {

// A gun: one projectile per attack, from the muzzle.
class Weapon_Hot : public Weapon_F {
public:
    engine::Ref<engine::ParticleSystem> fireEff;
    engine::Ref<engine::Transform> fireNode;
    // The projectile template, by name.
    std::string shell;

    void Init(People* father) override;
    void SetAtk(bool isAtk) override;
};

}  // namespace game
