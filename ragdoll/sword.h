#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "ragdoll/interactable.h"
#include "ragdoll/weapon.h"

namespace ragdoll {

// A held blade. A swing pushes the carrier's body along its own downward axis and makes the
// sword a melee weapon for a short moment; it swings at most once per `hitDelay`.
class Sword : public engine::Component, public IInteractable, public IWeapon {
public:
    // How long a swing can hurt.
    static constexpr float kHitSeconds = 0.2f;

    int damage = 10;
    float hitForce = 60;
    float hitDelay = 2;  // seconds between swings

    void interact(engine::GameObject* parent) override;

    WeaponType GetWeaponType() override { return weaponType_; }
    void SetWeaponType(WeaponType weaponType) override { weaponType_ = weaponType; }
    int GetDamage() override { return damage; }
    void SetDamage(int value) override { damage = value; }

    // Game-clock second of the last swing.
    float lastHitTime() const { return lastHitTime_; }

private:
    // Templates may set the weapon type: a blade that is never swung and starts as a melee
    // weapon (spikes) hurts whatever touches it.
    friend void RegisterHoldComponents();

    engine::Routine Hit();

    float lastHitTime_ = 0;
    WeaponType weaponType_ = WeaponType::Harmless;
};

}  // namespace ragdoll
