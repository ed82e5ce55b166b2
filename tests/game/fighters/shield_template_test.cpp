/*
 * Puts shields made from their templates on standing fighters and checks that a held shield
 * neither disturbs its bearer nor blocks an opponent. Hold places the shield and turns the pose on
 * by itself, without calling Init or setting usingShield. The tests let the ragdolls settle, note
 * where they are, run on, and compare through ChestX and StandingError.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/mathf.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/game_const.h"
#include "game/fighters/shield.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_limb.h"
#include "tests/game/fighters/battle_fixture.h"

namespace game::test {
namespace {

class ShieldTemplateTest : public BattleFixture {
protected:
    // The held shield `name` on `fighter`, as the equipment puts it there: under the shield node,
    // at its origin, with the shield pose on.
    Shield* Hold(People* fighter, const std::string& name) {
        // A failed load is reported with its name and gives null, so the caller's ASSERT ends the
        // test before the shield is used.
        auto tpl = ResourceManager::Instance()->LoadRes<engine::Template>(name);
        EXPECT_TRUE(tpl) << name;
        if (!tpl) return nullptr;
        engine::Ref<engine::GameObject> made =
            runtime->scene().Instantiate(*tpl, fighter->shieldNode.get());
        if (!made) return nullptr;
        made->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        fighter->ani->SetFloat(std::string(GameConst::kAniShield), 1);
        return made->GetComponent<Shield>();
    }
};

TEST_F(ShieldTemplateTest, EveryHeldShieldKeepsItsBearerStanding) {
    for (const ShieldConfig& config : Set().matter->allShield) {
        People* bare = SpawnFighter("Soldier", From::Player, -4);
        People* bearer = SpawnFighter("Soldier", From::Player, 4);
        ASSERT_TRUE(bare && bearer);
        engine::GameObject* forearm = bearer->shieldNode->parent()->gameObject();
        auto* forearmBody = forearm->GetComponent<engine::Rigidbody2D>();
        // Noted before Hold, since a gain in mass could not be seen afterwards.
        const float forearmMass = forearmBody->mass();
        Shield* shield = Hold(bearer, config.Shield_Url);
        ASSERT_TRUE(shield) << config.Shield_Url;
        // The bare fighter takes the shield pose too, so the shield itself is the one difference
        // and the comparison does not measure the pose.
        bare->ani->SetFloat(std::string(GameConst::kAniShield), 1);
        EXPECT_TRUE(shield->sp) << config.Shield_Url;
        EXPECT_EQ(shield->gameObject()->tag(), GameConst::kShieldTag);
        EXPECT_EQ(shield->gameObject()->layer(), GameConst::kHeldLayer);
        std::vector<engine::Collider2D*> colliders;
        shield->gameObject()->GetComponentsInChildren(colliders);
        ASSERT_FALSE(colliders.empty()) << config.Shield_Url;
        RunFrames(1);
        for (engine::Collider2D* c : colliders) {
            EXPECT_TRUE(c->isTrigger()) << config.Shield_Url;
            // A collider belongs to the nearest body at or above it. A body on the shield itself
            // would be found here instead of the forearm's.
            EXPECT_EQ(c->attachedRigidbody(), forearmBody) << "carried by the forearm";
        }
        EXPECT_FLOAT_EQ(forearmBody->mass(), forearmMass) << "the shield adds no mass";
        RunSeconds(1);
        const float chestBefore = ChestX(bearer);
        float worstBare = 0, worstBearer = 0;
        // 30 samples of 0.1 s cover 3 s. The largest error is kept, so a stumble seen in one
        // sample counts even if the fighter recovers.
        for (int step = 0; step < 30; ++step) {
            RunSeconds(0.1f);
            worstBare = std::max(worstBare, StandingError(bare));
            worstBearer = std::max(worstBearer, StandingError(bearer));
        }
        EXPECT_LT(worstBearer, 1.0f) << config.Shield_Url;
        EXPECT_NEAR(worstBearer, worstBare, 0.1f) << config.Shield_Url << ": as without a shield";
        EXPECT_NEAR(ChestX(bearer), chestBefore, 0.02f) << config.Shield_Url;
        // The next shield's fighters are spawned on the same two spots.
        runtime->scene().DestroyImmediate(bare->gameObject());
        runtime->scene().DestroyImmediate(bearer->gameObject());
        RunFrames(1);
    }
}

// Limbs of both sides pass through each other, and a shield must not wall an opponent off.
TEST_F(ShieldTemplateTest, AnOpponentWalksThroughAHeldShield) {
    const std::string name = Set().matter->allShield.back().Shield_Url;
    People* bearer = SpawnFighter("Knight", From::Player, -1);
    People* walker = SpawnFighter("Soldier", From::Enemy, 1.5f);
    ASSERT_TRUE(bearer && walker);
    Shield* shield = Hold(bearer, name);
    ASSERT_TRUE(shield);
    // The walker walks on its own pose clips, not on the battle's targeting.
    walker->SetEnabled(false);
    RunSeconds(1);
    // Taken after the settling and before the walk. The walker starts at 1.5 and goes toward -x;
    // with the shield at -0.5, for example, its chest would have to get below -1.5.
    const float shieldX = shield->transform()->position().x;
    const float bearerBefore = ChestX(bearer);
    walker->ani->SetFloat(std::string(GameConst::kAniWalk), 1);
    RunSeconds(5);
    EXPECT_LT(ChestX(walker), shieldX - 1.0f) << "walked on past the shield at " << shieldX;
    EXPECT_NEAR(ChestX(bearer), bearerBefore, 0.05f) << "the shield's bearer is not pushed";
    EXPECT_LT(StandingError(bearer), 1.0f);
}

}  // namespace
}  // namespace game::test
