#include "game/creatures/animal_dragon.h"

#include "engine/core/transform.h"

namespace game {

void Animal_Dragon::SetLookFor(LookForword lookFor) {
    Animal::SetLookFor(lookFor);
    engine::ParticleSystem* breath = Eff.get();
    if (!breath) return;
    // The breath leaves the mouth on the side the dragon faces.
    if (lookFor == LookForword::Right)
        breath->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 180));
    else if (lookFor == LookForword::Left)
        breath->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
}

void Animal_Dragon::Done() {
    if (engine::ParticleSystem* breath = Eff.get()) breath->Stop();
}

void Animal_Dragon::Atk() {
    if (isDie) return;
    Animal::Atk();
    // The dragon breathes at every blow, with or without a target.
    if (engine::ParticleSystem* breath = Eff.get()) breath->Play();
}

}  // namespace game
