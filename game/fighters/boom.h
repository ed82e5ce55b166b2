#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/fighters/side.h"

namespace game {

// The base of every bomb and of the jetpack, and the plain bomb: while the battle runs it watches
// for opponents within TriggerRange and then explodes, damaging every opponent within AtkRange
// and setting off the other bombs in that radius one after another. Projectiles set bombs off
// through BoomSelf; each kind decides what exploding means.
class Boom : public engine::Component {
public:
    From from = From::Enemy;
    float AtkRange = 0;  // blast radius
    int Power = 0;       // blast damage
    float TriggerRange = 0;
    bool isBoom = false;  // exploded; set once

    // The trigger: an opponent limb or creature within TriggerRange sets the bomb off.
    void FixedUpdate() override;
    // Explode now, subject to the kind's rules.
    virtual void BoomSelf();
    // Side and blast values from the catalogue's bomb record `id`.
    virtual void Init(game::From from, const std::string& id);
};

}  // namespace game
