#include <cmath>

#include "engine/core/log.h"
#include "game/fighters/fly_bag.h"
#include "tests/game/fighters/bomb_fixture.h"

namespace game::test {
namespace {

class FlyBagTest : public BombFixture {
protected:
    FlyBag* PlaceJetPack(From side, const engine::Vector3& at) {
        return PlaceBomb<FlyBag>("JetPack", side, at);
    }
    static void ExpectWorn(FlyBag* bag, People* wearer) {
        ASSERT_TRUE(bag && wearer);
        EXPECT_FALSE(bag->isFree);
        EXPECT_EQ(bag->father.get(), wearer);
        EXPECT_EQ(wearer->flyBag.get(), bag);
        EXPECT_EQ(bag->transform()->parent(), wearer->FlyBagNode.get());
        ASSERT_TRUE(bag->Joint);
        EXPECT_TRUE(bag->Joint->enabled());
        EXPECT_TRUE(bag->Joint->isActive());
        EXPECT_EQ(bag->Joint->connectedBody(), wearer->center.get());
        EXPECT_FLOAT_EQ(bag->Joint->distance(), 0.1f);
        ASSERT_TRUE(bag->eff);
        EXPECT_TRUE(bag->eff->isPlaying());
    }
    static void ExpectGravity(People* fighter, float scale) {
        for (Body* limb : Limbs(fighter)) {
            ASSERT_TRUE(limb->rg);
            EXPECT_FLOAT_EQ(limb->rg->gravityScale(), scale) << limb->gameObject()->name();
        }
    }
};

TEST_F(FlyBagTest, AJetPackStrapsOnlyOntoAFriendlyFighterWithoutOneWithinAMetre) {
    struct Case {
        const char* what;
        From fighterSide;
        bool alreadyWears;
        float gap;  // from the fighter's feet to the jetpack
        bool straps;
    };
    const Case cases[] = {
        {"opponent next to it", From::Enemy, false, 0.3f, false},
        {"friendly fighter that wears one", From::Player, true, 0.3f, false},
        {"friendly fighter more than a metre away", From::Player, false, 1.6f, false},
        {"friendly fighter next to it", From::Player, false, 0.3f, true},
    };
    float x = -8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x += 4;
        People* fighter = Tough("Soldier", c.fighterSide, x);
        ASSERT_TRUE(fighter);
        FlyBag* worn = nullptr;
        if (c.alreadyWears) {
            worn = PlaceJetPack(From::Player, {x, 0.3f, 0});
            Steps(1);
            ExpectWorn(worn, fighter);
        }
        FlyBag* bag = PlaceJetPack(From::Player, {x + c.gap, 0.3f, 0});
        ASSERT_TRUE(bag);
        EXPECT_FALSE(bag->eff->isPlaying()) << "lying free it is quiet";
        EXPECT_FALSE(bag->au->isPlaying());
        RunSeconds(1.0f);
        if (c.straps) {
            ExpectWorn(bag, fighter);
        } else {
            EXPECT_TRUE(bag->isFree);
            EXPECT_EQ(fighter->flyBag.get(), worn);
            EXPECT_FALSE(bag->eff->isPlaying());
        }
    }
}

// Worn, it makes every limb nearly weightless; its engine sounds only when the sound setting is on.
TEST_F(FlyBagTest, AWornJetPackLightensEveryLimbAndSoundsOnlyWithSoundOn) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        Set().userData.setData.audioOn = soundOn;
        People* wearer = Tough("Soldier", From::Player, soundOn ? -3.0f : 3.0f);
        ASSERT_TRUE(wearer);
        ExpectGravity(wearer, 1.0f);
        FlyBag* bag = PlaceJetPack(From::Player, wearer->transform()->position());
        Steps(1);
        ExpectWorn(bag, wearer);
        ExpectGravity(wearer, 0.05f);
        EXPECT_EQ(bag->au->isPlaying(), soundOn);
        EXPECT_EQ(bag->allNode->localScale(), engine::Vector3(1, 1, 1));
        wearer->SetLookFor(LookForword::Left);
        EXPECT_EQ(bag->allNode->localScale(), engine::Vector3(-1, 1, 1));
    }
}

// With the joint let go for one step and gravity off, the jetpack's change of velocity is what its
// own force gives it: ((tx − x) × 3, (ty − y) × 3 + |fy − ty| + 3), toward the wearer's target and
// upward; with no target there is none. It pushes outside a battle too.
TEST_F(FlyBagTest, TheForceOnAWornJetPackPullsTowardTheTargetAndUp) {
    People* wearer = Tough("Soldier", From::Player, 0);
    People* target = Tough("Giant", From::Enemy, 4);
    ASSERT_TRUE(wearer && target);
    FlyBag* bag = PlaceJetPack(From::Player, {0, 0.3f, 0});
    Steps(1);
    ExpectWorn(bag, wearer);
    Steps(10);
    ASSERT_TRUE(bag->rg);
    engine::Rigidbody2D& body = *bag->rg;
    body.SetGravityScale(0);
    for (bool withTarget : {true, false}) {
        SCOPED_TRACE(withTarget ? "with a target" : "without a target");
        wearer->AtkTarget.Reset(withTarget ? target : nullptr);
        bag->Joint->SetEnabled(false);
        const engine::Vector3 p = bag->transform()->position();
        const engine::Vector2 t = target->CenterPosition();
        const float fy = wearer->CenterPosition().y;
        const engine::Vector2 before = body.velocity();
        Steps(1);
        const engine::Vector2 dv = body.velocity() - before;
        const engine::Vector2 force = dv * (body.mass() / kStep);
        if (withTarget) {
            EXPECT_NEAR(force.x, (t.x - p.x) * 3, 1e-3f);
            EXPECT_NEAR(force.y, (t.y - p.y) * 3 + std::fabs(fy - t.y) + 3, 1e-3f);
            EXPECT_GT(force.x, 0);
            EXPECT_GT(force.y, 3);
        } else {
            EXPECT_NEAR(force.x, 0, 1e-4f);
            EXPECT_NEAR(force.y, 0, 1e-4f);
        }
        bag->Joint->SetEnabled(true);
        Steps(1);
    }
}

// When its wearer dies the jetpack goes off at once; the blast spares its own side, its wearer
// included, and the wearer's weight returns.
TEST_F(FlyBagTest, AJetPackExplodesWhenItsWearerDiesSparingItsOwnSide) {
    const BoomConfig& record = Record("JetPack");
    People* wearer = Tough("Soldier", From::Player, 0);
    People* friendly = Tough("Knight", From::Player, -1.0f);
    People* enemy = Tough("Soldier", From::Enemy, 1.5f);
    ASSERT_TRUE(wearer && friendly && enemy);
    FlyBag* bag = PlaceJetPack(From::Player, {0, 0.3f, 0});
    Steps(1);
    ExpectWorn(bag, wearer);
    engine::Ref<FlyBag> alive(bag);
    RunSeconds(0.5f);
    ASSERT_TRUE(alive);
    bag->BoomSelf();  // a projectile or a chained blast: the wearer lives, nothing happens
    Steps(1);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(bag->isBoom);
    recording->Clear();

    wearer->HitMe(wearer->Life);
    EXPECT_TRUE(wearer->isDie);
    EXPECT_TRUE(bag->isKilled);
    EXPECT_TRUE(bag->isBoom) << "at once";
    ExpectGravity(wearer, 1.0f);
    Steps(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(BlastSounds(), 1u);
    EXPECT_EQ(enemy->Life, 100000 - record.Power);
    EXPECT_EQ(LimbsHit(enemy), static_cast<int>(Limbs(enemy).size()));
    EXPECT_EQ(friendly->Life, 100000);
    EXPECT_EQ(LimbsHit(friendly), 0);
    EXPECT_EQ(LimbsHit(wearer), 0);
}

// A blast that kills a wearer sets its jetpack off in the middle of it: both blasts run, each
// hurting only the other side, and the first one finishes over the jetpack's.
TEST_F(FlyBagTest, ABlastThatKillsTheWearerSetsOffItsJetPackWithinIt) {
    const BoomConfig& plain = Record("Bomb");
    const BoomConfig& jetpack = Record("JetPack");
    People* wearer = SpawnFighter("Soldier", From::Enemy, 0);
    People* enemy = Tough("Knight", From::Enemy, 0.8f);
    People* player = Tough("Soldier", From::Player, -1.6f);
    ASSERT_TRUE(wearer && enemy && player);
    ASSERT_LT(1.6f + 0.5f, jetpack.AtkRange);
    FlyBag* bag = PlaceJetPack(From::Enemy, {0, 0.3f, 0});
    Steps(1);
    ExpectWorn(bag, wearer);
    wearer->Life = plain.Power;  // the bomb's blast kills it
    engine::Ref<FlyBag> bagAlive(bag);
    Boom* bomb = PlaceBomb("Bomb", From::Player, {-0.4f, 0.3f, 0});
    ASSERT_TRUE(bomb);
    engine::Ref<Boom> bombAlive(bomb);
    Steps(1);
    ASSERT_TRUE(bagAlive && bombAlive);
    recording->Clear();

    bomb->BoomSelf();
    EXPECT_TRUE(wearer->isDie);
    EXPECT_TRUE(bag->isKilled);
    EXPECT_TRUE(bag->isBoom) << "inside the first blast";
    EXPECT_EQ(BlastSounds(), 2u);
    EXPECT_EQ(Count(Set().matter->BoomEff_Url), 2u);
    EXPECT_EQ(enemy->Life, 100000 - plain.Power) << "the bomb's blast only";
    EXPECT_EQ(LimbsHit(enemy), static_cast<int>(Limbs(enemy).size()));
    EXPECT_EQ(player->Life, 100000 - jetpack.Power) << "the jetpack's blast only";
    EXPECT_EQ(LimbsHit(player), static_cast<int>(Limbs(player).size()));
    EXPECT_EQ(LimbsHit(wearer), static_cast<int>(Limbs(wearer).size())) << "the bomb's blast";
    ExpectGravity(wearer, 1.0f);
    RunSeconds(1.5f);
    EXPECT_FALSE(bagAlive);
    EXPECT_FALSE(bombAlive);
    EXPECT_EQ(BlastSounds(), 2u) << "neither goes off again";
}

// On a fighter without a torso body the jetpack straps on and pushes, but its joint stays off:
// tied to nothing it would hold the jetpack to the world. The log names the fighter.
TEST_F(FlyBagTest, OnAFighterWithoutATorsoBodyTheJetPackIsNotHeldInPlace) {
    People* wearer = Tough("Soldier", From::Player, 0);
    ASSERT_TRUE(wearer);
    wearer->center.Reset();
    engine::LogCapture log;
    FlyBag* bag = PlaceJetPack(From::Player, {0, 0.3f, 0});
    Steps(1);
    ASSERT_TRUE(bag);
    EXPECT_FALSE(bag->isFree);
    EXPECT_EQ(wearer->flyBag.get(), bag);
    ASSERT_TRUE(bag->Joint);
    EXPECT_FALSE(bag->Joint->enabled()) << "not held in place";
    EXPECT_EQ(bag->Joint->connectedBody(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, wearer->gameObject()->name()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no torso body"));
    RunSeconds(0.5f);
    EXPECT_TRUE(engine::Ref<FlyBag>(bag));
}

// A bullet that touches a jetpack whose wearer lives, or a free one, is spent on it and sets
// nothing off.
TEST_F(FlyBagTest, ABulletDoesNotSetOffAFreeOrWornJetPack) {
    People* wearer = Tough("Soldier", From::Player, -4);
    ASSERT_TRUE(wearer);
    FlyBag* worn = PlaceJetPack(From::Player, {-4, 0.3f, 0});
    FlyBag* free = PlaceJetPack(From::Player, {4, 0.3f, 0});
    ASSERT_TRUE(worn && free);
    RunSeconds(0.5f);
    ExpectWorn(worn, wearer);
    ASSERT_TRUE(free->isFree);
    for (FlyBag* bag : {free, worn}) {
        SCOPED_TRACE(bag == free ? "free" : "worn");
        engine::Ref<FlyBag> alive(bag);
        // From behind a wearer facing right: the jetpack on its back is met first.
        const engine::Vector3 at = bag->transform()->position();
        engine::Ref<Shell> bullet(
            Fire("Shell_Bullet", {at.x - 3, at.y, 0}, Toward(1), From::Enemy));
        ASSERT_TRUE(bullet);
        RunSeconds(0.5f);
        EXPECT_FALSE(bullet) << "it struck";
        EXPECT_TRUE(alive);
        EXPECT_FALSE(bag->isBoom);
    }
    EXPECT_EQ(wearer->Life, 100000) << "the jetpack took the shot";
    EXPECT_EQ(BlastSounds(), 0u);
}

}  // namespace
}  // namespace game::test
