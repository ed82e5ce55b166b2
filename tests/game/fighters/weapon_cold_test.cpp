#include <string>

#include "engine/physics/box_collider_2d.h"
#include "game/fighters/shield.h"
#include "game/fighters/weapon_cold.h"
#include "tests/game/fighters/weapon_fixture.h"

namespace game::test {
namespace {

// Blades swept by hand across fighters standing on the map: the blade hangs from a free grip
// that the test moves frame by frame, held (for its side and power) by a fighter far away.
class WeaponColdTest : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        holder = SpawnFighter("Soldier", From::Player, -8);
        ASSERT_TRUE(holder);
        const WeaponConfig* sword = Set().matter->GetWeapon("Sword");
        ASSERT_TRUE(sword);
        auto tpl = ResourceManager::Instance()->LoadRes<engine::Template>(sword->Weapon_Url);
        ASSERT_TRUE(tpl);
        grip = runtime->scene().CreateGameObject("Grip")->transform();
        // Upright: the blade's points stand one above the other, from 0.8 m to 1.38 m high.
        grip->SetPosition(engine::Vector3(-1.5f, 0.6f, 0));
        grip->SetLocalEulerAngles(engine::Vector3(0, 0, 90));
        engine::Ref<engine::GameObject> made = runtime->scene().Instantiate(*tpl, grip);
        blade = made ? made->GetComponent<Weapon_Cold>() : nullptr;
        ASSERT_TRUE(blade);
        holder->weaponConfig = sword;
        holder->usingWeapon.Reset(blade);
        blade->Init(holder);
        power = sword->Power;
    }

    // Moves the grip to x = `to` in steps of `stride`, one frame each.
    void SweepTo(float to, float stride = 0.1f) {
        float x = grip->position().x;
        const float step = to > x ? stride : -stride;
        while ((to - x) * step > 0) {
            x += step;
            grip->SetPosition(engine::Vector3(x, grip->position().y, 0));
            RunFrames(1);
        }
    }

    // A shield standing on the ground at `x` from `bottom` to `top`, as held shields are: a
    // trigger on the held items' layer with the shield tag.
    Shield* PlaceShield(float x, float bottom, float top, From side, People* owner) {
        engine::GameObject* object = runtime->scene().CreateGameObject("TestShield");
        object->SetTag(std::string(GameConst::kShieldTag));
        object->SetLayer(GameConst::kHeldLayer);
        object->transform()->SetPosition(engine::Vector3(x, (bottom + top) / 2, 0));
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->SetSize(engine::Vector2(0.1f, top - bottom));
        box->SetIsTrigger(true);
        Shield* shield = object->AddComponent<Shield>();
        shield->from = side;
        shield->father.Reset(owner);
        shield->life = 1000;
        return shield;
    }

    People* holder = nullptr;
    engine::Transform* grip = nullptr;
    Weapon_Cold* blade = nullptr;
    int power = 0;
};

TEST_F(WeaponColdTest, BladeHasThreeToFivePointsOnLimbsAndHeldItems) {
    EXPECT_GE(blade->Points.size(), 3u);
    EXPECT_LE(blade->Points.size(), 5u);
    EXPECT_TRUE(blade->layer.Contains(GameConst::kLimbLayer));
    EXPECT_TRUE(blade->layer.Contains(GameConst::kHeldLayer));
}

TEST_F(WeaponColdTest, OneSwingHitsEachVictimOnceAndANewSwingAgain) {
    People* first = SpawnFighter("Soldier", From::Enemy, 0);
    People* second = SpawnFighter("Soldier", From::Enemy, 0.8f);
    People* friendly = SpawnFighter("Soldier", From::Player, 0.4f);
    ASSERT_TRUE(first && second && friendly);
    const int full = first->Life;
    blade->SetAtk(true);
    SweepTo(1.5f);
    EXPECT_EQ(first->Life, full - power);
    EXPECT_EQ(second->Life, full - power);
    EXPECT_EQ(friendly->Life, full);
    // Between swings the blade harms nobody.
    blade->SetAtk(false);
    SweepTo(-1.5f);
    EXPECT_EQ(first->Life, full - power);
    blade->SetAtk(true);
    SweepTo(1.5f);
    EXPECT_EQ(first->Life, full - 2 * power);
    EXPECT_EQ(friendly->Life, full);
}

TEST_F(WeaponColdTest, StandingStillInsideAVictimCutsNothing) {
    People* victim = SpawnFighter("Soldier", From::Enemy, 0);
    ASSERT_TRUE(victim);
    const int full = victim->Life;
    grip->SetPosition(engine::Vector3(0, 0.6f, 0));
    RunFrames(1);
    blade->SetAtk(true);
    RunFrames(10);
    EXPECT_EQ(victim->Life, full);
}

struct ShieldCase {
    const char* name;
    From side;
    bool ownedByHolder;
    float top;  // the shield reaches from 0.7 m to here
    bool victimHit;
    int shieldHits;  // blade points whose ray it stopped
};

class WeaponColdShieldTest : public WeaponColdTest,
                             public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(WeaponColdShieldTest, OpposingShieldStopsItsRaysOnly) {
    const ShieldCase& c = GetParam();
    People* victim = SpawnFighter("Soldier", From::Enemy, 0);
    ASSERT_TRUE(victim);
    const int full = victim->Life;
    Shield* shield = PlaceShield(-0.8f, 0.7f, c.top, c.side, c.ownedByHolder ? holder : nullptr);
    blade->SetAtk(true);
    // One frame's sweep crosses the shield and the fighter behind it with the same rays.
    SweepTo(1.5f, 3.0f);
    EXPECT_EQ(victim->Life, c.victimHit ? full - power : full);
    // Damaged once by every ray it stopped.
    EXPECT_EQ(shield->life, 1000 - c.shieldHits * power);
}

INSTANTIATE_TEST_SUITE_P(Shields, WeaponColdShieldTest,
                         ::testing::Values(
                             // Every point meets the shield: nobody behind it is hurt.
                             ShieldCase{"OpposingCoversAll", From::Enemy, false, 1.5f, false, 4},
                             // The top point passes over it and still hits the fighter.
                             ShieldCase{"OpposingCoversLowerPoints", From::Enemy, false, 1.3f, true,
                                        3},
                             ShieldCase{"OwnSideNeverBlocks", From::Player, false, 1.5f, true, 0},
                             ShieldCase{"HoldersOwnNeverBlocks", From::Enemy, true, 1.5f, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponColdTest, TaggedCollidersWithoutTheirComponentAreSkipped) {
    People* victim = SpawnFighter("Soldier", From::Enemy, 0.5f);
    ASSERT_TRUE(victim);
    const int full = victim->Life;
    for (std::string_view tag : {GameConst::kLimbTag, GameConst::kCreatureTag}) {
        engine::GameObject* bare = runtime->scene().CreateGameObject("Bare");
        bare->SetTag(std::string(tag));
        bare->SetLayer(GameConst::kLimbLayer);
        bare->transform()->SetPosition(engine::Vector3(-0.5f, 1.0f, 0));
        bare->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(0.1f, 1.0f));
    }
    blade->SetAtk(true);
    SweepTo(1.5f);
    EXPECT_EQ(victim->Life, full - power);
}

TEST_F(WeaponColdTest, CreatureTakesTheHitThroughItsOwnHitMe) {
    engine::GameObject* object = runtime->scene().CreateGameObject("Creature");
    object->SetTag(std::string(GameConst::kCreatureTag));
    object->SetLayer(GameConst::kLimbLayer);
    object->transform()->SetPosition(engine::Vector3(0, 1.0f, 0));
    object->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.0f, 1.0f));
    People* creature = object->AddComponent<People>();
    creature->from = From::Enemy;
    creature->Life = 100;
    blade->SetAtk(true);
    SweepTo(1.5f);
    EXPECT_EQ(creature->Life, 100 - power);
}

}  // namespace
}  // namespace game::test
