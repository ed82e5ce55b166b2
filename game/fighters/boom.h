#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/fighters/side.h"

namespace game {

class People;

// The base of every bomb and of the jetpack. Projectiles set bombs off through BoomSelf; the bomb
// kinds decide what exploding means.
class Boom : public engine::Component {
public:
    From from = From::Enemy;

    void FixedUpdate() override;
    // Explode now, subject to the kind's rules.
    virtual void BoomSelf();
    virtual void Init(game::From from, const std::string& id);
};

// A bomb strapped to a fighter's torso.
class Boom_OnBody : public Boom {
public:
    virtual void SetLookFor(LookForword lookFor);
    // Straps the bomb to `people`'s torso.
    virtual void SetPeople(People* people);
};

// A jetpack on a fighter's torso; it explodes once its wearer dies.
class FlyBag : public Boom {
public:
    virtual void SetLookFor(LookForword lookFor);
    virtual void KillMe();
};

}  // namespace game
