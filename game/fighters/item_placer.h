#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/vector3.h"
#include "game/core/choose_kind.h"
#include "game/core/level_config.h"
#include "game/fighters/side.h"

namespace game {

class People;

// Puts the catalogue's items on the play field: a fighter, creature, bomb or pick-up from its
// record's template, under the holder of its side, set up for that side. The in-game screen uses
// it for the player's placements and for a level's own enemies and preset items; the checks
// before a placement (the tap, the side limit, the price) stay with the screen. A record or
// template the catalogue or the package lacks is reported naming it and places nothing.
class ItemPlacer {
public:
    ItemPlacer(engine::Transform* playerNode, engine::Transform* enemyNode);

    // The item `id` of `kind` for `side` at `point` (its z set to 0), after the drop sound.
    // Fighters and creatures join their side's roster through their own Init. Nothing for the
    // kind Machine.
    engine::GameObject* Place(ChooseKind kind, const std::string& id, From side,
                              const engine::Vector3& point);
    // A level's enemy at its stored position, after the drop sound, with the weapon, shield,
    // cloth and strap-on bomb it names. `pr` is the level's; every placement gives the fighter
    // its record's full life.
    People* Place(const EnemyConfig& enemy, float pr);
    // A level's preset item for the Enemy side at its stored position, without a sound.
    engine::GameObject* Place(const ObjConfig& obj);

private:
    engine::GameObject* Spawn(ChooseKind kind, const std::string& id, From side,
                              const engine::Vector3& position, bool playSound,
                              const std::string& where);
    // `name`'s template instantiated under the side's holder, at `position` when given, after
    // the drop sound when `playSound`; the sound plays only for a template that is there.
    engine::GameObject* Make(const std::string& name, From side, const engine::Vector3* position,
                             bool playSound, const std::string& where);
    void AddBodyBomb(People* fighter, const std::string& where);
    engine::Transform* Holder(From side) const;

    engine::Ref<engine::Transform> playerNode_;
    engine::Ref<engine::Transform> enemyNode_;
};

}  // namespace game
