#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/asset_type.h"
#include "engine/core/template.h"
#include "engine/core/type_builder.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/game_const.h"
#include "game/fighters/animal.h"
#include "game/fighters/drop_item.h"
#include "tests/game/fighters/battle_fixture.h"

namespace game::test {

// A rideable creature reduced to what a fighter needs of one: its own behaviour comes with the
// creatures, so its step does nothing here.
class StandInMount : public Animal {
public:
    int rides = 0;

    void FixedUpdate() override {}
    Animal* RideMe(People* people) override {
        ++rides;
        return Animal::RideMe(people);
    }
};

// A battle with equipment: held weapon and shield templates that the package does not ship yet
// are stood in for, and a copy of the catalogue carries test weapons of every attack class.
class EquipmentFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        engine::RegisterComponent<StandInMount>("StandInMount").Base<People>();
        shipped = Set().matter;
        catalogue = std::make_shared<Matter>(*shipped);
        AddWeapon("T_Cold", "Weapon_Cold", WeaponKind::Cold, AtkAniKind::Knife, "Sfx_Stab", true);
        AddWeapon("T_Gun", "Weapon_Hot", WeaponKind::Hot, AtkAniKind::SmallGun, "Sfx_Shot", true);
        AddWeapon("T_Fire", "Weapon_Fire", WeaponKind::Hot, AtkAniKind::BigGun, "Sfx_Flame", false);
        WeaponConfig& burst = AddWeapon("T_Burst", "Weapon_Hot_ShutNum", WeaponKind::Hot,
                                        AtkAniKind::SmallGun, "Sfx_Burst", false);
        burst.CD = 10;  // one burst per test
        AddWeapon("T_None", "Weapon_F", WeaponKind::Hot, AtkAniKind::SmallGun, "Sfx_Shot", true);
        AddWeapon("T_NoShield", "Weapon_Cold", WeaponKind::Cold, AtkAniKind::HeavyChop, "Sfx_Chop",
                  false);
        Set().matter = catalogue;
        for (const WeaponConfig& weapon : shipped->allWeapon)
            StandInIfMissing(weapon.Weapon_Url, WeaponClassOf(weapon));
        for (const ShieldConfig& shield : shipped->allShield)
            StandInIfMissing(shield.Shield_Url, "Shield");
    }

    // A test weapon record and its held template (`weaponClass` on the root).
    WeaponConfig& AddWeapon(const std::string& id, const std::string& weaponClass, WeaponKind kind,
                            AtkAniKind ani, const std::string& sound, bool canTakeShield) {
        WeaponConfig weapon;
        weapon.ID = id;
        weapon.kind = kind;
        weapon.Weapon_Url = "Held_" + id;
        weapon.AtkRange = 1.5f;
        weapon.CD = 0.5f;
        weapon.aniValue = ani;
        weapon.AtkAudio_Url = sound;
        weapon.canTakeShield = canTakeShield;
        StoreTemplate(weapon.Weapon_Url, weaponClass);
        catalogue->allWeapon.push_back(weapon);
        return catalogue->allWeapon.back();
    }
    WeaponConfig& Weapon(const std::string& id) {
        for (WeaponConfig& weapon : catalogue->allWeapon)
            if (weapon.ID == id) return weapon;
        ADD_FAILURE() << "no test weapon " << id;
        return catalogue->allWeapon.front();
    }

    static std::string WeaponClassOf(const WeaponConfig& weapon) {
        return weapon.kind == WeaponKind::Cold ? "Weapon_Cold" : "Weapon_Hot";
    }

    // A one-object template `name` with the component `type` on its root, in the package's cache.
    void StoreTemplate(const std::string& name, const std::string& type,
                       const nlohmann::json& fields = nlohmann::json::object()) {
        nlohmann::json component = fields;
        component["type"] = type;
        nlohmann::json root = {{"name", name}, {"components", nlohmann::json::array({component})}};
        auto tpl = engine::Template::FromJson(name, root);
        ASSERT_TRUE(tpl) << name;
        Set().assetPackage->Cache().Store(name, typeid(engine::Template),
                                          std::shared_ptr<void>(tpl));
    }
    // Shipped templates are used as soon as the package has them.
    void StandInIfMissing(const std::string& name, const std::string& type) {
        if (!Set().assetPackage->Contains(name, engine::AssetType::Template))
            StoreTemplate(name, type);
    }

    // A pick-up of `kind` naming `id` for `side`: a trigger box with the pick-up tag, at `at`.
    DropItem* SpawnDrop(ChooseKind kind, const std::string& id, From side, engine::Vector2 at,
                        engine::Vector2 size = {0.6f, 0.6f}) {
        engine::GameObject* object = runtime->scene().CreateGameObject(
            "Drop_" + id, side == From::Player ? playerNode : enemyNode);
        object->SetTag(std::string(GameConst::kPickUpTag));
        object->transform()->SetPosition(engine::Vector3(at.x, at.y, 0));
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        auto* item = object->AddComponent<DropItem>();
        item->From = side;
        item->Kind = kind;
        item->ID = id;
        return item;
    }

    // A fighter without a body: a People on a still, kinematic point at `at`, on its side's
    // roster, so distances are exact.
    People* SpawnDummy(From side, engine::Vector2 at, const std::string& name = "Dummy") {
        engine::GameObject* object =
            runtime->scene().CreateGameObject(name, side == From::Player ? playerNode : enemyNode);
        object->transform()->SetPosition(engine::Vector3(at.x, at.y, 0));
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* people = object->AddComponent<People>();
        people->center.Reset(body);
        people->from = side;
        if (side == From::Player)
            manager()->AddPlayer(people);
        else
            manager()->AddEnemy(people);
        return people;
    }

    // How often the clip `clip` has played so far.
    size_t Plays(const std::string& clip) const {
        size_t count = 0;
        for (const engine::AudioRecord& record : recording->records())
            if (record.kind == engine::AudioRecord::Kind::Play && record.clip == clip) ++count;
        return count;
    }

    // One physics step per frame, so each frame is one step of the fighters.
    void Steps(int steps) { runtime->RunFrames(steps, engine::Time::fixedDeltaTime()); }

    std::shared_ptr<const Matter> shipped;
    std::shared_ptr<Matter> catalogue;
};

}  // namespace game::test
