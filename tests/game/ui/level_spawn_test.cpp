#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/fighters/drop_item.h"
#include "game/fighters/people.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game::test {
namespace {

class LevelSpawnTest : public GameUIFixture {
protected:
    // The shipped catalogue with one more level, last in play order: two equipped enemies, one
    // bare, one the catalogue lacks, and preset items of every kind that has templates.
    int AddLevel() {
        auto matter = std::make_shared<Matter>(*Set().matter);
        LevelConfig level;
        level.ID = "SpawnLevel";
        level.MapID = "Grassland";
        level.Money = 345;
        level.pr = 1.7f;
        auto enemy = [](float x, const char* people, const char* weapon, const char* shield,
                        const char* cloth) {
            EnemyConfig e;
            e.pos = engine::Vector3(x, 2, 0);
            e.PeopleID = people;
            e.WeaponID = weapon;
            e.ShieldID = shield;
            e.ClothID = cloth;
            return e;
        };
        level.allEnemy = {enemy(3, "Knight", "Sword", "IronShield", "IronArmor"),
                          enemy(4, "Soldier", "", "", ""), enemy(5, "Nobody", "", "", ""),
                          enemy(6, "Ninja", "Pistol", "", "NinjaSuit")};
        auto obj = [](float x, ChooseKind kind, const char* id) {
            ObjConfig o;
            o.pos = engine::Vector3(x, 2.5f, 0);
            o.kind = kind;
            o.id = id;
            return o;
        };
        // The pick-ups lie away from the fighters, who would take them on touch.
        level.allObj = {
            obj(-4, ChooseKind::Weapon_Cold, "Spear"), obj(-6, ChooseKind::Shield, "WoodShield"),
            obj(-8, ChooseKind::Cloth, "LeatherArmor"), obj(8, ChooseKind::People, "Viking"),
            obj(9, ChooseKind::Machine, "ArrowCart")};
        matter->allLevelConfig.push_back(level);
        matter->allLevel.push_back(level.ID);
        Set().matter = matter;
        return static_cast<int>(matter->allLevel.size()) - 1;
    }

    // The level's units and pick-ups under the Enemy holder, as what they are.
    struct Spawned {
        std::vector<People*> fighters;
        std::vector<DropItem*> drops;
    };
    Spawned Enemies() {
        Spawned s;
        for (engine::Transform* child : Game()->enemyNode->children()) {
            if (child->gameObject()->IsBeingDestroyed()) continue;
            if (auto* p = child->GetComponent<People>()) s.fighters.push_back(p);
            if (auto* d = child->GetComponent<DropItem>()) s.drops.push_back(d);
        }
        return s;
    }

    void ExpectTheLevelPlaced() {
        const Spawned s = Enemies();
        ASSERT_EQ(s.fighters.size(), 4u) << "three enemies and the preset fighter";
        struct Want {
            const char* weapon;
            const char* shield;
            const char* cloth;  // nullptr: none
            float x;
        };
        const Want want[] = {{"Sword", "IronShield", "IronArmor", 3},
                             {"Hand", "", nullptr, 4},
                             {"Pistol", "", "NinjaSuit", 6}};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            People* p = s.fighters[i];
            EXPECT_EQ(p->from, From::Enemy);
            EXPECT_EQ(p->usingWeaponID, want[i].weapon)
                << "a blank weapon keeps the one Init gives";
            EXPECT_EQ(p->usingShieldID, want[i].shield);
            if (want[i].cloth) {
                ASSERT_NE(p->clothConfig, nullptr);
                EXPECT_EQ(p->clothConfig->ID, want[i].cloth);
            } else {
                EXPECT_EQ(p->clothConfig, nullptr);
            }
        }
        EXPECT_EQ(s.fighters[3]->from, From::Enemy);
        EXPECT_EQ(Manager().EnemyCount(), 4);
        EXPECT_EQ(Manager().PlayerCount(), 0);
        ASSERT_EQ(s.drops.size(), 3u);
        const char* dropIDs[] = {"Spear", "WoodShield", "LeatherArmor"};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(s.drops[i]->ID, dropIDs[i]);
            EXPECT_EQ(s.drops[i]->From, From::Enemy);
        }
    }
};

// Opening a level places its enemies with their equipment and its preset items for the Enemy
// side; an enemy the catalogue lacks is skipped with a log line naming it and the kind Machine
// places nothing. The restart places the same again through the screen's own sequence.
TEST_F(LevelSpawnTest, EnemiesAndPresetItemsComeWithTheirEquipment) {
    StartReturning();
    const int index = AddLevel();
    engine::LogCapture log;
    OpenLevel(index);
    EXPECT_EQ(Game()->MoneyNum, 345);
    runtime->RunSeconds(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Nobody'"));
    {
        SCOPED_TRACE("opened");
        ExpectTheLevelPlaced();
    }
    // Where they came in: an enemy or item stands where the level put it until physics moves it.
    Game()->RestartClick();
    runtime->RunFrames(1);
    const Spawned first = Enemies();
    ASSERT_EQ(first.fighters.size(), 1u) << "enemy 0 comes on the next frame";
    ASSERT_EQ(first.drops.size(), 1u) << "and item 0 with it";
    EXPECT_NEAR(first.drops[0]->transform()->position().x, -4, 0.05f);
    runtime->RunSeconds(1);
    SCOPED_TRACE("restarted");
    ExpectTheLevelPlaced();
}

// A level's placements go by the match: leaving the level while its sequence runs places nothing
// more anywhere.
TEST_F(LevelSpawnTest, ExitingStopsTheSequence) {
    StartReturning();
    const int index = AddLevel();
    OpenLevel(index);
    runtime->RunSeconds(1);
    Game()->RestartClick();
    runtime->RunFrames(2);
    Game()->ExitClick();
    runtime->RunSeconds(1);
    EXPECT_EQ(Manager().EnemyCount(), 0);
    EXPECT_EQ(Game()->enemyNode->childCount(), 0u);
}

}  // namespace
}  // namespace game::test
