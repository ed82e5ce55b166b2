#pragma once

namespace ragdoll {

// What a weapon does to a limb it touches.
enum class WeaponType { Harmless = 0, Bullet = 1, Meele = 2 };

// A weapon is recognised by this interface on the object of the collider that touches a limb.
class IWeapon {
public:
    virtual ~IWeapon() = default;
    virtual WeaponType GetWeaponType() = 0;
    virtual void SetWeaponType(WeaponType weaponType) = 0;
    virtual int GetDamage() = 0;
    virtual void SetDamage(int damage) = 0;
};

}  // namespace ragdoll
