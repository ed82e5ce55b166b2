/*
 * Drops the catalogue's pick-ups into a running battle and checks how they land, rest and meet
 * fighters. ShippedDrops turns the catalogue into a list of template names with the kind and ID
 * each must carry, and SpawnDrop instantiates them under the Enemy holder. The tests then run the
 * simulation and measure the outcome with SolidBottom, the chest position and the limbs' trigger
 * events. The last two tests handle one pick-up at a time and clear the scene before the next.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/mathf.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/game_const.h"
#include "game/fighters/drop_item.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_limb.h"
#include "tests/game/fighters/battle_fixture.h"

namespace game::test {
namespace {

// `name` is the template to load; `kind` and `id` are what the DropItem on its root must hold.
struct ShippedDrop {
    std::string name;
    ChooseKind kind;
    std::string id;
};

// Every pick-up template the catalogue names, with the record that names it.
std::vector<ShippedDrop> ShippedDrops(const Matter& matter) {
    std::vector<ShippedDrop> drops;
    // The weapon's own kind picks the expected pick-up kind: Cold gives Weapon_Cold, anything else
    // Weapon_Hot. Shields and cloth have one kind each.
    for (const auto& w : matter.allWeapon)
        drops.push_back(
            {w.drop_Url,
             w.kind == WeaponKind::Cold ? ChooseKind::Weapon_Cold : ChooseKind::Weapon_Hot, w.ID});
    for (const auto& s : matter.allShield) drops.push_back({s.drop_Url, ChooseKind::Shield, s.ID});
    for (const auto& c : matter.allCloth) drops.push_back({c.drop_Url, ChooseKind::Cloth, c.ID});
    return drops;
}

// The lowest point of the pick-up's solid (non-trigger) colliders.
float SolidBottom(engine::GameObject* drop) {
    std::vector<engine::Collider2D*> colliders;
    drop->GetComponentsInChildren(colliders);
    // Starting from infinity makes a pick-up without a solid collider fail the ground checks
    // instead of passing as if it lay at 0.
    float bottom = INFINITY;
    for (engine::Collider2D* c : colliders)
        if (!c->isTrigger()) bottom = std::min(bottom, c->bounds().yMin());
    return bottom;
}

class DropTemplateTest : public BattleFixture {
protected:
    engine::GameObject* SpawnDrop(const std::string& name, float x, float y) {
        auto tpl = ResourceManager::Instance()->LoadRes<engine::Template>(name);
        // A failed EXPECT lets the function go on to return null, which an ASSERT could not do
        // here because it needs a void function. Callers therefore check the result before using
        // it.
        EXPECT_TRUE(tpl) << name;
        if (!tpl) return nullptr;
        // Under the Enemy holder, for the Enemy side (the default): the Player fighters below
        // never take it, so it stays where it lands.
        engine::Ref<engine::GameObject> made = runtime->scene().Instantiate(
            *tpl, engine::Vector3(x, y, 0), engine::Quaternion::Identity(), enemyNode);
        return made.get();
    }
};

// Drops all pick-ups side by side in one scene, checks their set-up as they spawn, then checks
// them at rest after 3 seconds and again 5 seconds later.
TEST_F(DropTemplateTest, EveryPickUpCarriesItsRecordAndRestsOnTheGround) {
    const std::vector<ShippedDrop> drops = ShippedDrops(*Set().matter);
    // Fixed on purpose: a record added to or lost from the catalogue fails here, and the number
    // has to be changed with it.
    ASSERT_EQ(drops.size(), 19u);
    for (size_t i = 0; i < drops.size(); ++i) {
        const ShippedDrop& d = drops[i];
        // Spreads the pick-ups along the ground 1.15 apart so they do not land on each other: the
        // first is at -10.5, the nineteenth at -10.5 + 18 * 1.15 = 10.2.
        const float x = -10.5f + 1.15f * static_cast<float>(i);
        engine::GameObject* drop = SpawnDrop(d.name, x, 1.5f);
        ASSERT_TRUE(drop) << d.name;
        auto* item = drop->GetComponent<DropItem>();
        ASSERT_TRUE(item) << d.name;
        EXPECT_EQ(item->Kind, d.kind) << d.name;
        EXPECT_EQ(item->ID, d.id) << d.name;
        EXPECT_TRUE(item->canUse) << d.name;
        EXPECT_EQ(drop->tag(), GameConst::kPickUpTag) << d.name;
        auto* trigger = drop->GetComponent<engine::Collider2D>();
        ASSERT_TRUE(trigger && trigger->isTrigger()) << d.name << ": a trigger on the root";
        EXPECT_EQ(drop->layer(), 0) << d.name << ": on the Default layer, which limbs meet";
    }
    RunSeconds(3);
    std::vector<DropItem*> landed;
    enemyNode->gameObject()->GetComponentsInChildren(landed);
    // Equal counts show that no pick-up was taken or removed while falling.
    ASSERT_EQ(landed.size(), drops.size());
    for (DropItem* item : landed) {
        engine::GameObject* drop = item->gameObject();
        auto* body = drop->GetComponent<engine::Rigidbody2D>();
        ASSERT_TRUE(body) << drop->name();
        EXPECT_NEAR(SolidBottom(drop), 0, 0.03f) << drop->name() << ": lies on the ground";
        EXPECT_LT(body->velocity().Magnitude(), 0.01f) << drop->name() << ": at rest";
    }
    // A second look after 5 more seconds catches a pick-up that slowly sinks or creeps after
    // seeming to rest.
    RunSeconds(5);
    for (DropItem* item : landed)
        EXPECT_NEAR(SolidBottom(item->gameObject()), 0, 0.03f)
            << item->gameObject()->name() << ": stays there";
}

// Each pick-up falls between the feet of a standing fighter: its solid part passes the legs and
// lands on the ground without moving the fighter, and its trigger reports to the limbs it meets.
TEST_F(DropTemplateTest, PickUpsLandAmongLimbsWithoutPushingAndReportToThem) {
    for (const ShippedDrop& d : ShippedDrops(*Set().matter)) {
        People* fighter = SpawnFighter("Soldier", From::Player, 0);
        ASSERT_TRUE(fighter);
        RunSeconds(1);
        // Read after a second of standing, so the fighter's own settling is not mistaken for a
        // push by the pick-up.
        const float chestBefore = ChestX(fighter);
        engine::GameObject* drop = SpawnDrop(d.name, 0, 1.2f);
        ASSERT_TRUE(drop) << d.name;
        auto* trigger = drop->GetComponent<engine::Collider2D>();
        // The listeners hold this counter by reference, so the fighter is destroyed below before
        // the counter goes out of scope at the end of the pass.
        int reports = 0;
        for (const auto& limb : fighter->RC->ragdollLimbs)
            limb->OnRagdollLimbTriggerEnter2D.AddListener(
                [&reports, trigger](ragdoll::RagdollLimb*, engine::Collider2D* other) {
                    // Adds 1 only for this pick-up's trigger; contact with another trigger adds 0.
                    reports += other == trigger;
                });
        float worst = 0;
        // Thirty samples 0.1 seconds apart cover 3 seconds, so a stagger from which the fighter
        // recovers still shows in `worst`.
        for (int step = 0; step < 30; ++step) {
            RunSeconds(0.1f);
            worst = std::max(worst, StandingError(fighter));
        }
        EXPECT_GT(reports, 0) << d.name << ": the limbs it touches hear of it";
        EXPECT_NEAR(SolidBottom(drop), 0, 0.03f) << d.name << ": down on the ground";
        EXPECT_NEAR(ChestX(fighter), chestBefore, 0.02f) << d.name << ": the fighter is not pushed";
        EXPECT_LT(worst, 1.0f) << d.name << ": the pose holds";
        runtime->scene().DestroyImmediate(drop);
        runtime->scene().DestroyImmediate(fighter->gameObject());
        RunFrames(1);
    }
}

// A fighter walking over a resting pick-up: its limbs hear of the trigger, the pick-up stays put
// and the fighter walks on.
TEST_F(DropTemplateTest, AFighterWalksOverEveryPickUp) {
    for (const ShippedDrop& d : ShippedDrops(*Set().matter)) {
        engine::GameObject* drop = SpawnDrop(d.name, 0, 0.6f);
        ASSERT_TRUE(drop) << d.name;
        People* walker = SpawnFighter("Soldier", From::Player, -2);
        ASSERT_TRUE(walker);
        // It walks on its pose clips, not on the battle's targeting.
        walker->SetEnabled(false);
        auto* trigger = drop->GetComponent<engine::Collider2D>();
        int reports = 0;
        for (const auto& limb : walker->RC->ragdollLimbs)
            limb->OnRagdollLimbTriggerEnter2D.AddListener(
                [&reports, trigger](ragdoll::RagdollLimb*, engine::Collider2D* other) {
                    reports += other == trigger;
                });
        RunSeconds(1);
        // Taken once the pick-up has had a second to land, so a shift during its fall does not
        // count as a kick.
        const float restX = drop->transform()->position().x;
        walker->ani->SetFloat(GameConst::kAniWalk, 1);
        RunSeconds(4);
        EXPECT_GT(reports, 0) << d.name;
        // From -2 the chest has to get beyond about 1, some 3 units in 4 seconds; a fighter that
        // trips or gets stuck on the pick-up falls short.
        EXPECT_GT(ChestX(walker), restX + 1.0f) << d.name << ": walked on past it";
        EXPECT_NEAR(drop->transform()->position().x, restX, 0.01f) << d.name << ": not kicked";
        EXPECT_NEAR(SolidBottom(drop), 0, 0.03f) << d.name;
        runtime->scene().DestroyImmediate(drop);
        runtime->scene().DestroyImmediate(walker->gameObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace game::test
