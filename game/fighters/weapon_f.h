#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"

namespace game {

class People;

// The base of every held weapon, on the root of its template under the fighter's WeaponNode.
// The fighter switches it on at the blow or shot and off at the end of the attack animation.
class Weapon_F : public engine::Component {
public:
    engine::Ref<People> father;

    virtual void Init(People* father);
    virtual void SetAtk(bool isAtk);

protected:
    // Whether a hit on `creature` shows blood: the vehicles' classes show none.
    static bool Bleeds(const People& creature);
    // One shot of a gun: the flash, and the projectile template `shell` at the scene root, placed
    // and turned as the muzzle, started with the holder's power and side.
    void Shoot(engine::ParticleSystem* flash, const engine::Transform* muzzle,
               const std::string& shell);
};

}  // namespace game
