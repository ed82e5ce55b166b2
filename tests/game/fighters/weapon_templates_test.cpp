/*
 * Walks the weapon catalogue with a single Soldier, equipping each entry in turn and checking the
 * held object's layer, its colliders and the references its class needs. Cold weapons are picked
 * out by the configured kind, the others by the class the held component casts to.
 */
#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "game/fighters/weapon_cold.h"
#include "game/fighters/weapon_fire.h"
#include "game/fighters/weapon_hot.h"
#include "game/fighters/weapon_hot_shut_num.h"
#include "tests/game/fighters/weapon_fixture.h"

namespace game::test {
namespace {

class WeaponTemplatesTest : public WeaponFixture {};

// Every weapon of the catalogue has a held template of its kind that never pushes its wearer.
TEST_F(WeaponTemplatesTest, EveryWeaponHoldsATemplateOfItsKindWithoutSolidColliders) {
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    // The same fighter is reused, so every Equip after the first also has to replace the weapon
    // already held.
    for (const WeaponConfig& config : Set().matter->allWeapon) {
        SCOPED_TRACE(config.ID);
        Weapon_F* weapon = Equip(fighter, config.ID);
        ASSERT_TRUE(weapon);
        EXPECT_EQ(weapon->gameObject()->layer(), GameConst::kHeldLayer);
        std::vector<engine::Collider2D*> colliders;
        weapon->gameObject()->GetComponentsInChildren(colliders, true);
        for (engine::Collider2D* collider : colliders) {
            // A child object has its own layer, so the root's check above does not cover it. A
            // trigger reports overlaps without a solid response.
            EXPECT_EQ(collider->gameObject()->layer(), GameConst::kHeldLayer);
            EXPECT_TRUE(collider->isTrigger());
        }
        if (config.kind == WeaponKind::Cold) {
            auto* blade = dynamic_cast<Weapon_Cold*>(weapon);
            ASSERT_TRUE(blade);
            // Between three and five points are accepted, and each must be bound: a list of the
            // right length with a null entry still fails.
            EXPECT_GE(blade->Points.size(), 3u);
            EXPECT_LE(blade->Points.size(), 5u);
            for (const auto& point : blade->Points) EXPECT_TRUE(point);
        } else if (auto* flame = dynamic_cast<Weapon_Fire*>(weapon)) {
            EXPECT_TRUE(flame->checkPos);
            EXPECT_TRUE(flame->fireEff);
            EXPECT_GT(flame->FireTime, 0);
        } else if (auto* gun = dynamic_cast<Weapon_Hot*>(weapon)) {
            EXPECT_TRUE(gun->fireNode);
            EXPECT_FALSE(gun->shell.empty());
        } else {
            // Reached only when the weapon is not Cold by kind and is neither a Weapon_Fire nor a
            // Weapon_Hot, so this is the last class allowed.
            auto* burst = dynamic_cast<Weapon_Hot_ShutNum*>(weapon);
            ASSERT_TRUE(burst) << "a hot weapon of no gun class";
            EXPECT_TRUE(burst->fireNode);
            EXPECT_FALSE(burst->shell.empty());
            EXPECT_GT(burst->shootNum, 0);
        }
    }
}

}  // namespace
}  // namespace game::test
