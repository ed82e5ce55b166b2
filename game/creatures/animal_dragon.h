#pragma once

#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "game/fighters/animal.h"

namespace game {

// A creature whose attack also breathes: the breath plays at every blow, turns with the facing
// and stops at the end of the attack.
class Animal_Dragon : public Animal {
public:
    engine::Ref<engine::ParticleSystem> Eff;

    void SetLookFor(LookForword lookFor) override;
    void Done() override;
    void Atk() override;
};

}  // namespace game
