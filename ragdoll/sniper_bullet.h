#pragma once

#include "engine/core/component.h"
#include "ragdoll/weapon.h"

namespace ragdoll {

// A rifle's bullet: gone at its first contact. The damage is dealt by whoever it hits, who sees
// the same contact from its side while the bullet is still readable.
class SniperBullet : public engine::Component, public IWeapon {
public:
    WeaponType GetWeaponType() override { return weaponType_; }
    void SetWeaponType(WeaponType weaponType) override { weaponType_ = weaponType; }
    int GetDamage() override { return damage_; }
    void SetDamage(int damage) override { damage_ = damage; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    int damage_ = 0;
    WeaponType weaponType_ = WeaponType::Bullet;
};

}  // namespace ragdoll
