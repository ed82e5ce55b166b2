/*
 * Turns catalogue ids into live objects under the holder of their side. The two item overloads of
 * Place go through Spawn, which finds the template name, has Make instantiate it and then sets up
 * the root component that fits the kind. The level enemy overload calls Make itself, because its
 * fighter may also need a weapon, shield, cloth and strap-on bomb. A missing record or template is
 * logged with the caller's `where` text, so the message names the item concerned. Both routes
 * check the catalogue first, since the helpers below them dereference it without a test.
 */
#include "game/fighters/item_placer.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "game/core/audio_manager.h"
#include "game/core/choose_kind_name.h"
#include "game/core/game_const.h"
#include "game/core/game_set.h"
#include "game/core/resource_manager.h"
#include "game/fighters/animal.h"
#include "game/fighters/boom_on_body.h"
#include "game/fighters/drop_item.h"
#include "game/fighters/people.h"

namespace game {

namespace {

// The template that places `id` of `kind` for `side`; null when the catalogue has no such record.
const std::string* TemplateName(const Matter& matter, ChooseKind kind, const std::string& id,
                                From side) {
    // The result points into the catalogue record itself, so it must not outlive that record. Only
    // fighters have one template per side; the other kinds ignore `side`.
    switch (kind) {
        case ChooseKind::People:
            if (const PeopleConfig* r = matter.GetPeople(id))
                return side == From::Player ? &r->playerPeople_Url : &r->enemyPeople_Url;
            return nullptr;
        case ChooseKind::Animal:
            if (const AnimalConfig* r = matter.GetAnimal(id)) return &r->Animal_Url;
            return nullptr;
        case ChooseKind::Boom:
            if (const BoomConfig* r = matter.GetBoom(id)) return &r->boom_Url;
            return nullptr;
        case ChooseKind::Weapon_Cold:
        case ChooseKind::Weapon_Hot:
            if (const WeaponConfig* r = matter.GetWeapon(id)) return &r->drop_Url;
            return nullptr;
        case ChooseKind::Cloth:
            if (const ClothConfig* r = matter.GetCloth(id)) return &r->drop_Url;
            return nullptr;
        case ChooseKind::Shield:
            if (const ShieldConfig* r = matter.GetShield(id)) return &r->drop_Url;
            return nullptr;
        case ChooseKind::Machine:
            return nullptr;
    }
    return nullptr;
}

void PlayDropSound() {
    GameSet& set = GameSet::instance();
    // Relies on `matter` being loaded, which Spawn and the level enemy overload establish before
    // they call Make.
    if (AudioManager* audio = set.audioManager.get()) audio->PlayAudio(set.matter->dropItem_Url);
}

// `T` of `made`'s root; when it has none the copy goes again and the gap is reported.
template <class T>
T* SetUpAs(engine::GameObject* made, const char* type, const std::string& name,
           const std::string& where) {
    // A null object passes through without a second message, because Make has already reported a
    // missing holder or template.
    if (!made) return nullptr;
    if (T* component = made->GetComponent<T>()) return component;
    engine::Log::Error(
        engine::Str(where, ": template '", name, "' has no ", type, " at its root; not placed"));
    made->scene()->Destroy(made);
    return nullptr;
}

}  // namespace

ItemPlacer::ItemPlacer(engine::Transform* playerNode, engine::Transform* enemyNode)
    : playerNode_(playerNode), enemyNode_(enemyNode) {}

engine::GameObject* ItemPlacer::Place(ChooseKind kind, const std::string& id, From side,
                                      const engine::Vector3& point) {
    // The depth is flattened: a point of (3, 2, -10) places the item at (3, 2, 0).
    return Spawn(kind, id, side, engine::Vector3(point.x, point.y, 0), true,
                 engine::Str("placing ", ChooseKindName(kind), " '", id, "'"));
}

engine::GameObject* ItemPlacer::Place(const ObjConfig& obj) {
    // Level items go to the enemy side, keep the z stored in the level and appear without the drop
    // sound.
    return Spawn(obj.kind, obj.id, From::Enemy, obj.pos, false,
                 engine::Str("level item ", ChooseKindName(obj.kind), " '", obj.id, "'"));
}

// The unnamed second argument has no effect: the fighter is initialised with 1.0 whatever the
// caller passes.
People* ItemPlacer::Place(const EnemyConfig& enemy, float) {
    const std::string where = engine::Str("level enemy '", enemy.PeopleID, "'");
    if (!GameSet::instance().matter) {
        engine::Log::Error(where + ": no catalogue is loaded; not placed");
        return nullptr;
    }
    const Matter& matter = *GameSet::instance().matter;
    const PeopleConfig* record = matter.GetPeople(enemy.PeopleID);
    if (!record) {
        engine::Log::Error(where + ": no such fighter in the catalogue; not placed");
        return nullptr;
    }
    engine::GameObject* made = Make(record->enemyPeople_Url, From::Enemy, &enemy.pos, true, where);
    People* fighter = SetUpAs<People>(made, "People", record->enemyPeople_Url, where);
    if (!fighter) return nullptr;
    // Init runs before any equipment is set, so the level's choices are applied last.
    fighter->Init(From::Enemy, enemy.PeopleID, 1.0f);
    const std::string blank(GameConst::kBlank);
    // The blank id marks a slot the level leaves alone. An unknown id, here and in the two blocks
    // below, is only logged, and the fighter stays placed.
    if (enemy.WeaponID != blank) {
        if (matter.GetWeapon(enemy.WeaponID))
            fighter->SetWeaponState(enemy.WeaponID, true);
        else
            engine::Log::Error(engine::Str(where, ": weapon '", enemy.WeaponID,
                                           "' is not in the catalogue; keeps its own"));
    }
    if (enemy.ShieldID != blank) {
        if (matter.GetShield(enemy.ShieldID))
            fighter->SetShieldState(enemy.ShieldID);
        else
            engine::Log::Error(engine::Str(where, ": shield '", enemy.ShieldID,
                                           "' is not in the catalogue; goes without"));
    }
    if (enemy.ClothID != blank) {
        if (matter.GetCloth(enemy.ClothID))
            fighter->SetClothState(enemy.ClothID);
        else
            engine::Log::Error(engine::Str(where, ": cloth '", enemy.ClothID,
                                           "' is not in the catalogue; goes without"));
    }
    if (enemy.HaveBodyBoom) AddBodyBomb(fighter, where);
    return fighter;
}

void ItemPlacer::AddBodyBomb(People* fighter, const std::string& where) {
    const std::string id(GameConst::kBodyBombID);
    const BoomConfig* record = GameSet::instance().matter->GetBoom(id);
    if (!record) {
        engine::Log::Error(engine::Str(where, ": the strap-on bomb '", id,
                                       "' is not in the catalogue; goes without"));
        return;
    }
    // No position is given because SetPeople moves the bomb under the fighter's node and zeroes
    // its local position. The drop sound is off, as it has already played for the fighter.
    engine::GameObject* made = Make(record->boom_Url, From::Enemy, nullptr, false, where);
    auto* bomb = SetUpAs<Boom_OnBody>(made, "Boom_OnBody", record->boom_Url, where);
    if (!bomb) return;
    bomb->Init(From::Enemy, id);
    // Strapping the bomb on at once clears isFree before a physics step could attach it to some
    // other fighter of its side.
    bomb->SetPeople(fighter);
}

engine::GameObject* ItemPlacer::Spawn(ChooseKind kind, const std::string& id, From side,
                                      const engine::Vector3& position, bool playSound,
                                      const std::string& where) {
    // Machines have no template here, so they are refused quietly, ahead of the checks that log.
    if (kind == ChooseKind::Machine) return nullptr;
    if (!GameSet::instance().matter) {
        engine::Log::Error(where + ": no catalogue is loaded; not placed");
        return nullptr;
    }
    const std::string* name = TemplateName(*GameSet::instance().matter, kind, id, side);
    if (!name) {
        engine::Log::Error(where + ": no such record in the catalogue; not placed");
        return nullptr;
    }
    engine::GameObject* made = Make(*name, side, &position, playSound, where);
    switch (kind) {
        case ChooseKind::People:
        // Asking for Animal instead of People rejects an animal template whose root carries only a
        // plain People.
        case ChooseKind::Animal: {
            // A creature is a People too; its own Init override sets it up.
            People* unit = kind == ChooseKind::Animal
                               ? SetUpAs<Animal>(made, "Animal", *name, where)
                               : SetUpAs<People>(made, "People", *name, where);
            if (!unit) return nullptr;
            unit->Init(side, id, 1.0f);
            break;
        }
        case ChooseKind::Boom: {
            Boom* bomb = SetUpAs<Boom>(made, "Boom", *name, where);
            if (!bomb) return nullptr;
            bomb->Init(side, id);
            break;
        }
        // Weapons, shields and cloths end up here. Only the side is written; Kind and ID stay as
        // the template carries them.
        default: {
            DropItem* drop = SetUpAs<DropItem>(made, "DropItem", *name, where);
            if (!drop) return nullptr;
            drop->From = side;
            break;
        }
    }
    return made;
}

engine::GameObject* ItemPlacer::Make(const std::string& name, From side,
                                     const engine::Vector3* position, bool playSound,
                                     const std::string& where) {
    // Checked before the template is loaded, because the holder supplies both the parent and the
    // scene for the new object.
    engine::Transform* holder = Holder(side);
    if (!holder) {
        engine::Log::Error(
            engine::Str(where, ": the ", SideName(side), " side has no holder; not placed"));
        return nullptr;
    }
    ResourceManager* resources = ResourceManager::Instance();
    auto tpl = resources ? resources->LoadRes<engine::Template>(name) : nullptr;
    if (!tpl) {
        engine::Log::Error(engine::Str(where, ": template '", name, "' is missing; not placed"));
        return nullptr;
    }
    // Played only once holder and template are both found, so a placement refused above stays
    // silent.
    if (playSound) PlayDropSound();
    engine::Scene* scene = holder->gameObject()->scene();
    // With a position the object is created there, unrotated; without one, only the parent is
    // passed on.
    engine::Ref<engine::GameObject> made =
        position ? scene->Instantiate(*tpl, *position, engine::Quaternion::Identity(), holder)
                 : scene->Instantiate(*tpl, holder);
    return made.get();
}

engine::Transform* ItemPlacer::Holder(From side) const {
    // Any side other than Player gets the enemy node. The result can be null, which Make reports.
    return side == From::Player ? playerNode_.get() : enemyNode_.get();
}

}  // namespace game
