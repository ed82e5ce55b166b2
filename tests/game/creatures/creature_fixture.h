#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/mathf.h"
#include "engine/core/template.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/game_const.h"
#include "game/creatures/animal_dragon.h"
#include "game/creatures/mo_to.h"
#include "game/fighters/animal.h"
#include "game/fighters/body.h"
#include "tests/game/fighters/equipment_fixture.h"

namespace game::test {

// Creatures and the motorbike in the battle scene, made from the shipped templates and set up as
// the placement code sets them up, beside the shipped catalogue records and test records of known
// values. Opponents are bodiless stand-ins at exact places (see EquipmentFixture::SpawnDummy), or
// real fighters; the bike's ram meets stand-in limbs placed on its sweep.
class CreatureFixture : public EquipmentFixture {
protected:
    // Test records on the shipped templates.
    static constexpr const char* kBeast = "T_Beast";  // a wolf of known values
    static constexpr const char* kDrake = "T_Drake";  // a dragon of known values
    static constexpr const char* kBike = "T_Bike";    // a motorbike of known values

    void SetUp() override {
        EquipmentFixture::SetUp();
        AddCreature(kBeast, "Creature_Wolf", 100, 2.0f, 0.1f, 9, 1.5f);
        AddCreature(kDrake, "Creature_Dragon", 100, 1.5f, 2.0f, 9, 3.0f);
        AddCreature(kBike, "Vehicle_Motorbike", 100, 3.0f, 1.0f, 7, 1.5f);
    }

    AnimalConfig& AddCreature(const std::string& id, const std::string& templateName, int life,
                              float moveSpeed, float atkCD, int power, float atkRange) {
        AnimalConfig record;
        record.ID = id;
        record.Animal_Url = templateName;
        record.life = life;
        record.moveSpeed = moveSpeed;
        record.atkCD = atkCD;
        record.power = power;
        record.atkRange = atkRange;
        catalogue->allAnimal.push_back(record);
        return catalogue->allAnimal.back();
    }
    AnimalConfig& Record(const std::string& id) {
        for (AnimalConfig& record : catalogue->allAnimal)
            if (record.ID == id) return record;
        ADD_FAILURE() << "no creature record " << id;
        return catalogue->allAnimal.front();
    }

    // The template of record `id` made under the side's holder with its base at (x, y), not yet
    // set up.
    template <class T = Animal>
    T* MakeCreature(const std::string& id, From side, float x, float y = 0.2f) {
        const AnimalConfig& record = Record(id);
        auto tpl = ResourceManager::Instance()->LoadRes<engine::Template>(record.Animal_Url);
        EXPECT_TRUE(tpl) << record.Animal_Url;
        if (!tpl) return nullptr;
        engine::Ref<engine::GameObject> made = runtime->scene().Instantiate(
            *tpl, engine::Vector3(x, y, 0), engine::Quaternion::Identity(),
            side == From::Player ? playerNode : enemyNode);
        T* creature = made ? made->GetComponent<T>() : nullptr;
        EXPECT_NE(creature, nullptr) << record.Animal_Url;
        return creature;
    }
    // The same, set up for `side` with `pr` as a placement sets it up.
    template <class T = Animal>
    T* SpawnCreature(const std::string& id, From side, float x, float y = 0.2f, float pr = 1.0f) {
        T* creature = MakeCreature<T>(id, side, x, y);
        if (creature) creature->Init(side, id, pr);
        return creature;
    }

    // A bodiless opponent of `life` at `at` (SpawnDummy) that takes hits as a fighter does.
    People* Opponent(From side, engine::Vector2 at, int life = 1000,
                     const std::string& name = "Opponent") {
        People* people = SpawnDummy(side, at, name);
        people->Life = life;
        return people;
    }

    // A stand-in limb of `owner` (null: of nobody): a trigger box on the limb layer at `at`, so
    // that nothing drives into it, tagged `tag`, with a Body unless `withBody` is false.
    Body* Limb(People* owner, engine::Vector2 at, std::string_view tag = GameConst::kLimbTag,
               bool withBody = true, engine::Vector2 size = {0.1f, 0.3f}) {
        engine::GameObject* object = runtime->scene().CreateGameObject("Limb");
        object->SetTag(std::string(tag));
        object->SetLayer(GameConst::kLimbLayer);
        object->transform()->SetPosition(engine::Vector3(at.x, at.y, 0));
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        if (!withBody) return nullptr;
        auto* limb = object->AddComponent<Body>();
        limb->father.Reset(owner);
        return limb;
    }

    // A bodiless opponent that is itself a creature-tagged box on the limb layer at `at`.
    People* CreatureOpponent(From side, engine::Vector2 at, int life = 1000) {
        People* people = Opponent(side, at, life, "CreatureOpponent");
        engine::GameObject* object = people->gameObject();
        object->SetTag(std::string(GameConst::kCreatureTag));
        object->SetLayer(GameConst::kLimbLayer);
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.1f, 0.3f});
        box->SetIsTrigger(true);
        return people;
    }

    // A rider that takes no part in the fight: a People on a small free body, seated on `mount`
    // as the mount step seats a fighter.
    People* Passenger(Animal* mount) {
        engine::GameObject* object = runtime->scene().CreateGameObject(
            "Passenger", mount->from == From::Player ? playerNode : enemyNode);
        object->transform()->SetPosition(mount->transform()->position() +
                                         engine::Vector3(0, 1.6f, 0));
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        body->SetMass(1);
        auto* people = object->AddComponent<People>();
        people->center.Reset(body);
        people->from = mount->from;
        people->Life = 1000;
        people->riding.Reset(mount->RideMe(people));
        return people;
    }

    // The motorbike's sweep in world space, from its start to its end point.
    static engine::Vector2 SweepPoint(const MoTo& bike, float along) {
        const engine::Vector3 a = bike.startPoint->position();
        const engine::Vector3 b = bike.endPoint->position();
        return {a.x + (b.x - a.x) * along, a.y + (b.y - a.y) * along};
    }

    // Lets what was placed settle on the ground with the battle off; the battle runs afterwards.
    void Settle(float seconds = 0.5f) {
        const bool fighting = Set().isFighting;
        Set().isFighting = false;
        RunSeconds(seconds);
        Set().isFighting = fighting;
    }

    bool OnRoster(const People* member) const {
        const GameManager* m = GameSet::instance().gameManager.get();
        for (const auto* roster : {&m->allPlayer, &m->allEnemy})
            for (const engine::Ref<ISideMember>& entry : *roster)
                if (entry.get() == member) return true;
        return false;
    }

    static void ExpectScale(const engine::Transform& node, const engine::Vector3& scale,
                            const std::string& what) {
        const engine::Vector3 s = node.localScale();
        EXPECT_FLOAT_EQ(s.x, scale.x) << what;
        EXPECT_FLOAT_EQ(s.y, scale.y) << what;
        EXPECT_FLOAT_EQ(s.z, scale.z) << what;
    }

    static float AngleGap(float a, float b) { return std::fabs(engine::Mathf::DeltaAngle(a, b)); }
};

}  // namespace game::test
