#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class People;

// The base of every held weapon, on the root of its template under the fighter's WeaponNode.
// The fighter switches it on at the blow or shot and off at the end of the attack animation.
class Weapon_F : public engine::Component {
public:
    engine::Ref<People> father;

    virtual void Init(People* father);
    virtual void SetAtk(bool isAtk);
};

}  // namespace game
