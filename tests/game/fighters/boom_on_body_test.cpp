#include "game/fighters/boom_on_body.h"
#include "game/fighters/item_placer.h"
#include "tests/game/fighters/bomb_fixture.h"

namespace game::test {
namespace {

class BoomOnBodyTest : public BombFixture {
protected:
    Boom_OnBody* PlaceBodyBomb(From side, const engine::Vector3& at) {
        return PlaceBomb<Boom_OnBody>(std::string(GameConst::kBodyBombID), side, at);
    }
    static void ExpectWorn(Boom_OnBody* bomb, People* wearer) {
        ASSERT_TRUE(bomb && wearer);
        EXPECT_FALSE(bomb->isFree);
        EXPECT_EQ(wearer->boomBody.get(), bomb);
        EXPECT_EQ(bomb->transform()->parent(), wearer->BoomOnBodyNode.get());
        ASSERT_TRUE(bomb->rg);
        EXPECT_TRUE(bomb->rg->isKinematic());
    }
    size_t EquipSounds() const { return Plays(Set().matter->useWeaponAudio_Url); }
};

// Lying free, a strap-on bomb goes to the first fighter of its side without one that comes
// within its trigger range, whether or not the battle runs.
TEST_F(BoomOnBodyTest, AFreeStrapOnBombGoesToTheFirstFriendlyFighterWithoutOne) {
    People* first = Tough("Soldier", From::Player, 0.4f);
    People* second = Tough("Knight", From::Player, 1.0f);
    ASSERT_TRUE(first && second);
    ASSERT_GT(Record(std::string(GameConst::kBodyBombID)).TriggerRange, 0.9f);
    recording->Clear();
    Boom_OnBody* bomb = PlaceBodyBomb(From::Player, {0, 0.3f, 0});
    ASSERT_TRUE(bomb);
    EXPECT_TRUE(bomb->isFree);
    Steps(1);
    ExpectWorn(bomb, first);
    EXPECT_EQ(EquipSounds(), 1u);
    EXPECT_FALSE(second->boomBody);

    Boom_OnBody* next = PlaceBodyBomb(From::Player, {0, 0.3f, 0});
    Steps(1);
    ExpectWorn(next, second);
    EXPECT_EQ(first->boomBody.get(), bomb) << "one that has one is skipped";

    Boom_OnBody* spare = PlaceBodyBomb(From::Player, {0.7f, 0.3f, 0});
    RunSeconds(1.0f);
    EXPECT_TRUE(spare->isFree) << "everyone near has one";
    EXPECT_EQ(EquipSounds(), 2u);

    // The worn bombs ride with their fighters.
    const engine::Vector3 node = first->BoomOnBodyNode->position();
    EXPECT_NEAR(engine::Vector3::Distance(bomb->transform()->position(), node), 0, 1e-4f);
}

// Lying free it is no threat: opponents neither take it nor set it off, in battle or not.
TEST_F(BoomOnBodyTest, AFreeStrapOnBombIgnoresOpponents) {
    People* enemy = Tough("Soldier", From::Enemy, 0.3f);
    ASSERT_TRUE(enemy);
    Boom_OnBody* bomb = PlaceBodyBomb(From::Player, {0, 0.3f, 0});
    ASSERT_TRUE(bomb);
    engine::Ref<Boom_OnBody> alive(bomb);
    RunSeconds(0.5f);
    Set().isFighting = true;
    RunSeconds(0.5f);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(bomb->isFree);
    EXPECT_FALSE(enemy->boomBody);
    EXPECT_EQ(enemy->Life, 100000);
}

TEST_F(BoomOnBodyTest, AWornBombTurnsWithItsWearer) {
    struct Case {
        From side;
        LookForword turnTo;
    };
    for (const Case& c :
         {Case{From::Player, LookForword::Left}, Case{From::Enemy, LookForword::Right}}) {
        SCOPED_TRACE(SideName(c.side));
        People* wearer = Tough("Soldier", c.side, c.side == From::Player ? -3.0f : 3.0f);
        ASSERT_TRUE(wearer);
        Boom_OnBody* bomb = PlaceBodyBomb(c.side, wearer->transform()->position());
        Steps(1);
        ExpectWorn(bomb, wearer);
        ASSERT_TRUE(bomb->sp && bomb->allLightNode);
        for (LookForword facing : {wearer->lookFor, c.turnTo}) {
            wearer->SetLookFor(facing);
            const bool left = facing == LookForword::Left;
            EXPECT_EQ(bomb->sp->flipX, left);
            EXPECT_EQ(bomb->allLightNode->localPosition(),
                      engine::Vector3(left ? 0.156f : -0.156f, 0, 0));
        }
    }
}

// Worn, it goes off when its wearer reaches an opponent in battle; its blast hurts every fighter
// in range, the wearer and its friends too, but spares its own side's creatures.
TEST_F(BoomOnBodyTest, AWornBombGoesOffNearOpponentsInBattleAndHurtsItsWearer) {
    const BoomConfig& record = Record(std::string(GameConst::kBodyBombID));
    People* wearer = Tough("Soldier", From::Player, 0);
    People* friendly = Tough("Knight", From::Player, -1.2f);
    People* enemy = Tough("Soldier", From::Enemy, record.TriggerRange - 0.3f);
    ASSERT_TRUE(wearer && friendly && enemy);
    StandInAnimal* ownCreature = Creature(From::Player, {-0.6f, 1, 0});
    StandInAnimal* enemyCreature = Creature(From::Enemy, {0.5f, 1, 0});
    Boom_OnBody* bomb = PlaceBodyBomb(From::Player, {0, 0.3f, 0});
    Steps(1);
    ExpectWorn(bomb, wearer);
    engine::Ref<Boom_OnBody> alive(bomb);
    RunSeconds(1.0f);
    ASSERT_TRUE(alive) << "not before the battle";
    Set().isFighting = true;
    Steps(1);
    EXPECT_FALSE(alive);
    for (People* hit : {wearer, friendly, enemy}) {
        SCOPED_TRACE(hit->gameObject()->name());
        EXPECT_EQ(hit->Life, 100000 - record.Power);
        EXPECT_EQ(LimbsHit(hit), static_cast<int>(Limbs(hit).size()));
    }
    EXPECT_EQ(ownCreature->hits, 0);
    EXPECT_EQ(enemyCreature->hits, 1);
    EXPECT_EQ(BlastSounds(), 1u);
}

// It stays on a fighter that died and still goes off there when an opponent comes near in
// battle; the dead wearer's body takes the blast without harm to anything else.
TEST_F(BoomOnBodyTest, AWornBombStillGoesOffOnADeadWearer) {
    const BoomConfig& record = Record(std::string(GameConst::kBodyBombID));
    People* wearer = Tough("Soldier", From::Player, 0);
    ASSERT_TRUE(wearer);
    Boom_OnBody* bomb = PlaceBodyBomb(From::Player, {0, 0.3f, 0});
    Steps(1);
    ExpectWorn(bomb, wearer);
    engine::Ref<Boom_OnBody> alive(bomb);
    wearer->HitMe(wearer->Life);
    ASSERT_TRUE(wearer->isDie);
    Set().isFighting = true;
    RunSeconds(1.0f);
    ASSERT_TRUE(alive) << "a death alone sets nothing off";
    EXPECT_EQ(wearer->boomBody.get(), bomb);
    EXPECT_EQ(bomb->transform()->parent(), wearer->BoomOnBodyNode.get()) << "still worn";

    recording->Clear();
    const float x = bomb->transform()->position().x;
    People* enemy = Tough("Soldier", From::Enemy, x + record.TriggerRange - 0.3f);
    ASSERT_TRUE(enemy);
    Steps(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(BlastSounds(), 1u);
    EXPECT_EQ(enemy->Life, 100000 - record.Power);
    EXPECT_TRUE(wearer->isDie);
    EXPECT_EQ(wearer->Life, 0);
    EXPECT_EQ(LimbsHit(wearer), static_cast<int>(Limbs(wearer).size())) << "the body is thrown";
    engine::Ref<engine::GameObject> body(wearer->gameObject());
    RunSeconds(0.5f);
    EXPECT_TRUE(body) << "the body goes on its own time";
}

// A level's enemy placed with a strap-on bomb wears the shipped one, which works as any other.
TEST_F(BoomOnBodyTest, ALevelEnemyWithABodyBombCarriesAWorkingOne) {
    EnemyConfig config;
    config.pos = {2, 0, 0};
    config.PeopleID = "Soldier";
    config.HaveBodyBoom = true;
    People* enemy = ItemPlacer(playerNode, enemyNode).Place(config, 1);
    ASSERT_TRUE(enemy);
    Boom_OnBody* bomb = enemy->boomBody.get();
    ExpectWorn(bomb, enemy);
    const BoomConfig& record = Record(std::string(GameConst::kBodyBombID));
    EXPECT_EQ(bomb->from, From::Enemy);
    EXPECT_EQ(bomb->Power, record.Power);
    EXPECT_FLOAT_EQ(bomb->AtkRange, record.AtkRange);
    EXPECT_EQ(bomb->sp->flipX, true) << "facing left with its wearer";
    enemy->Life = 100000;

    People* player = Tough("Soldier", From::Player, 2 - record.TriggerRange + 0.3f);
    ASSERT_TRUE(player);
    engine::Ref<Boom_OnBody> alive(bomb);
    Set().isFighting = true;
    Steps(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(enemy->Life, 100000 - record.Power);
    EXPECT_EQ(player->Life, 100000 - record.Power);

    // One that never went off goes with its fighter.
    People* other = ItemPlacer(playerNode, enemyNode).Place(config, 1);
    ASSERT_TRUE(other && other->boomBody);
    engine::Ref<Boom_OnBody> worn(other->boomBody.get());
    runtime->scene().DestroyImmediate(other->gameObject());
    EXPECT_FALSE(worn);
}

}  // namespace
}  // namespace game::test
