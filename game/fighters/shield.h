#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/fighters/side.h"

namespace game {

class People;

// A held shield: it absorbs blade rays and projectiles of the other side until its life is spent.
class Shield : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sp;
    From from = From::Enemy;
    engine::Ref<People> father;
    int life = 0;

    void Init(People* father, const std::string& id, game::From from);
    // Takes `power` off the life; a hit for the whole remaining life or more breaks the shield.
    void HitMe(int power);
    // Removes the shield from its holder and destroys it.
    void Broken();
    void SetLookFor(LookForword lookFor);

private:
    bool broken_ = false;
};

}  // namespace game
