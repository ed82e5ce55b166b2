#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector3.h"
#include "engine/physics/collider_2d.h"
#include "game/fighters/side.h"

namespace game {

class People;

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
    // The push of the blast on every limb it reaches (N s). Each limb hit pushes the fighter's
    // torso too, so a whole fighter takes it about twice per limb: 2.5 throws a fighter at the
    // blast a few metres; 15 a limb would throw it off the map.
    float blastImpulse = 2.5f;

    // The trigger: an opponent limb or creature within TriggerRange sets the bomb off.
    void FixedUpdate() override;
    // Explode now, subject to the kind's rules.
    virtual void BoomSelf();
    // Side and blast values from the catalogue's bomb record `id`.
    virtual void Init(game::From from, const std::string& id);

protected:
    // What one kind's blast does differently.
    struct Blast {
        const std::string* effect = nullptr;  // effect template; none when null or empty
        bool hitsOwnFighters = false;         // every fighter in range, the bomb's side too
        bool burns = false;                   // every limb hit sets the limb on fire
    };
    // The explosion, once: sound and effect, the other bombs in AtkRange set off one after
    // another, the opposing creatures and the fighters in range hit, the bomb's object destroyed.
    void Explode(const Blast& blast);
    // The colliders on the limb layer within `radius` of the bomb (none for a radius of 0 or less).
    std::vector<engine::Collider2D*> LimbsAround(float radius) const;
    // Whether a limb of an opposing fighter or an opposing creature is among `colliders`.
    bool AnyOpponentAmong(const std::vector<engine::Collider2D*>& colliders) const;
    // The distinct fighters of the bomb's own side that own a limb among `colliders`, in order.
    std::vector<People*> OwnFightersAmong(const std::vector<engine::Collider2D*>& colliders) const;

private:
    void ChainTo(const std::vector<engine::Collider2D*>& bombs);
    void HitCreatures(const std::vector<engine::Collider2D*>& victims);
    void HitFighters(const std::vector<engine::Collider2D*>& victims, const Blast& blast,
                     const engine::Vector3& at);
};

}  // namespace game
