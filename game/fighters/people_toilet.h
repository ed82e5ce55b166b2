#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/fighters/people.h"

namespace game {

// The toilet fighter: a fighter with a fixed head sprite and a hop body its walk kicks. It keeps
// the default weapon, takes no shield and no pick-up, and losing limbs neither disarms nor kills
// it.
class People_Toilet : public People {
public:
    engine::Ref<engine::SpriteRenderer> toieltHead;
    // Weapon changes are taken only while it is set: from creation to the end of Init.
    bool isIniting = true;
    engine::Ref<engine::Rigidbody2D> toieltRG;

    void Init(From from, const std::string& id, float pr) override;
    void SetLookFor(LookForword lookFor) override;
    void SetWeaponState(const std::string& ID, bool needChangeLookFor) override;
    void CutOff(Body* body) override;
    // The walk's hop events: a kick of the hop body to the right or the left.
    void AddF_R();
    void AddF_L();

private:
    // An impulse of (x, 10) on the hop body while the fighter lives.
    void Hop(float x);
};

}  // namespace game
