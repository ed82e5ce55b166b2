/*
 * Sorts a touched collider into a kind, its component and its side, so that projectile code can
 * decide on a hit without reading tags itself. Of builds the record, IsOpponentOf filters it by
 * side, and Bleeds is a separate check on a creature's class. The kind is set only after the
 * component it needs has been found, so callers may use the matching pointer once they have tested
 * the kind.
 */
#include "game/fighters/shell_target.h"

#include <typeindex>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/core/game_const.h"
#include "game/fighters/body.h"
#include "game/fighters/boom.h"
#include "game/fighters/people.h"
#include "game/fighters/shield.h"

namespace game {

ShellTarget ShellTarget::Of(engine::Collider2D& collider) {
    ShellTarget target;
    engine::GameObject* object = collider.gameObject();
    const std::string& tag = object->tag();
    if (tag == GameConst::kLimbTag) {
        Body* body = object->GetComponent<Body>();
        People* fighter = body ? body->father.get() : nullptr;
        if (!fighter) return target;
        target.kind = Kind::Limb;
        target.body = body;
        target.side = fighter->from;
    } else if (tag == GameConst::kShieldTag) {
        Shield* shield = object->GetComponent<Shield>();
        if (!shield) return target;
        target.kind = Kind::Shield;
        target.shield = shield;
        target.side = shield->from;
    } else if (tag == GameConst::kCreatureTag) {
        People* creature = object->GetComponent<People>();
        if (!creature) return target;
        target.kind = Kind::Creature;
        target.creature = creature;
        target.side = creature->from;
    } else if (tag == GameConst::kBombTag) {
        // A bomb's collider may sit below the object that carries the bomb.
        Boom* bomb = object->GetComponentInParent<Boom>();
        if (!bomb) return target;
        target.kind = Kind::Bomb;
        target.bomb = bomb;
    } else if (tag == GameConst::kGroundTag) {
        target.kind = Kind::Ground;
    }
    return target;
}

bool ShellTarget::IsOpponentOf(From from) const {
    // Bombs, ground and unknown colliders keep the default side Enemy, so the kind has to be
    // tested too; by side alone they would count as opponents of a Player projectile.
    return (kind == Kind::Limb || kind == Kind::Shield || kind == Kind::Creature) && side != from;
}

bool ShellTarget::Bleeds(const People& creature) {
    // The runtime class is compared by its exact registered name, so a subclass of a listed class
    // bleeds unless it is listed itself.
    const std::string name = engine::ComponentRegistry::NameOf(std::type_index(typeid(creature)));
    for (std::string_view noBlood : GameConst::kNoBloodClasses)
        if (name == noBlood) return false;
    return true;
}

}  // namespace game
