#include "game/fighters/item_placer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_package.h"
#include "engine/core/log.h"
#include "game/core/game_const.h"
#include "game/fighters/animal.h"
#include "game/fighters/boom.h"
#include "game/fighters/boom_on_body.h"
#include "game/fighters/drop_item.h"
#include "game/fighters/weapon_f.h"
#include "tests/game/fighters/battle_fixture.h"

namespace game::test {
namespace {

// Stand-ins for the creatures and bombs, which come with their own modules: they keep what their
// set-up was given.
class TestCreature : public Animal {
public:
    // These start out blank and zero, so a creature whose Init was not called fails the checks for
    // its ID and for factor 1.
    std::string initID;
    float initPr = 0;
    // Animal::Init is not called, so the creature gets its side but does not join a roster through
    // this set-up. The level items test counts on that when it expects one enemy.
    void Init(From side, const std::string& id, float pr) override {
        from = side;
        initID = id;
        initPr = pr;
    }
};

class TestBomb : public Boom {
public:
    std::string initID;
    void Init(From side, const std::string& id) override {
        // The real set-up runs first because SideOf reads the side it stores.
        Boom::Init(side, id);
        initID = id;
    }
};

class TestBodyBomb : public Boom_OnBody {
public:
    std::string initID;
    engine::Ref<People> people;
    void Init(From side, const std::string& id) override {
        // Boom::Init is named directly, so any set-up belonging to Boom_OnBody itself is passed
        // over.
        Boom::Init(side, id);
        initID = id;
    }
    // Notes the fighter and does no strapping, so the bomb stays where the placer put it.
    void SetPeople(People* p) override { people.Reset(p); }
};

// A fighter that notes the equipment it is given, in order.
class RecordingFighter : public People {
public:
    // The fighter's own set-up also goes through these overrides, so a fresh fighter already has
    // "weapon Hand" as its first entry.
    std::vector<std::string> equipped;
    void SetWeaponState(const std::string& id, bool turn) override {
        // The note is made before the real call, so an attempt that the fighter then refuses is
        // listed too.
        equipped.push_back("weapon " + id + (turn ? " turned" : ""));
        People::SetWeaponState(id, turn);
    }
    void SetShieldState(const std::string& id) override {
        equipped.push_back("shield " + id);
        People::SetShieldState(id);
    }
    void SetClothState(const std::string& id) override {
        equipped.push_back("cloth " + id);
        People::SetClothState(id);
    }
};

// The stand-in in-game screen, placing a level's units as the in-game screen does.
class PlacingGameScreen : public StandInGameScreen {
public:
    // Both holders must be set before the manager starts to spawn, since they are handed to the
    // placer unchecked.
    engine::Transform* playerNode = nullptr;
    engine::Transform* enemyNode = nullptr;
    void SetOneItem(const EnemyConfig& enemy, float pr) override {
        StandInGameScreen::SetOneItem(enemy, pr);
        // A placer made for the one call picks up the holders as they are now and keeps nothing
        // between units.
        ItemPlacer(playerNode, enemyNode).Place(enemy, pr);
    }
    void SetOneItem(const ObjConfig& obj) override {
        StandInGameScreen::SetOneItem(obj);
        ItemPlacer(playerNode, enemyNode).Place(obj);
    }
};

class ItemPlacerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The component names must be registered before a template that uses them is instantiated.
        engine::RegisterComponent<TestCreature>("TestCreature");
        engine::RegisterComponent<TestBomb>("TestBomb");
        engine::RegisterComponent<TestBodyBomb>("TestBodyBomb");
        engine::RegisterComponent<RecordingFighter>("RecordingFighter");
        // The reference stays good through these loops because UseTemplate changes the asset cache
        // and not the catalogue.
        const Matter& matter = *Set().matter;
        // The pick-ups and bombs of the package where it has them, else stand-ins.
        for (const WeaponConfig& r : matter.allWeapon) UseTemplate(r.drop_Url, "DropItem");
        for (const ShieldConfig& r : matter.allShield) UseTemplate(r.drop_Url, "DropItem");
        for (const ClothConfig& r : matter.allCloth) UseTemplate(r.drop_Url, "DropItem");
        // Creatures always by stand-in: what a creature makes of its set-up is the creatures'
        // own affair, tested with them; here it is what the placer hands over.
        for (const AnimalConfig& r : matter.allAnimal)
            UseTemplate(r.Animal_Url, "TestCreature", true);
        // The body bomb needs a class of its own because the placer also gives it a fighter
        // through SetPeople.
        for (const BoomConfig& r : matter.allBoom)
            UseTemplate(r.boom_Url, r.ID == GameConst::kBodyBombID ? "TestBodyBomb" : "TestBomb");
        // Made last, as it takes the holders that the base set-up has to provide first.
        placer = std::make_unique<ItemPlacer>(playerNode, enemyNode);
    }

    // `name` as a template whose root carries `component`, unless the package has it.
    void UseTemplate(const std::string& name, const std::string& component, bool always = false) {
        if (!always && ResourceManager::Instance()->LoadRes<engine::Template>(name)) return;
        // The nested braces build an array of one object. For "Drop_X" and "DropItem" the result
        // is a root named Drop_X whose components list holds a single entry of type DropItem.
        nlohmann::json root = {{"name", name}, {"components", {{{"type", component}}}}};
        auto tpl = engine::Template::FromJson(name, root);
        // The entry is stored under both the name and the Template type, so a later load of that
        // name as a template finds it.
        Set().assetPackage->Cache().Store(name, typeid(engine::Template),
                                          std::shared_ptr<void>(tpl));
    }

    int DropSounds() const {
        int n = 0;
        // The comparison adds 1 for a Play record of the drop clip and 0 for others. Records pile
        // up during a test, so callers compare with a count taken just before.
        for (const auto& record : recording->records())
            n += record.kind == engine::AudioRecord::Kind::Play &&
                 record.clip == Set().matter->dropItem_Url;
        return n;
    }

    // The catalogue with a fighter whose template notes its equipment.
    void AddRecordingFighter() {
        // The catalogue is copied, edited and swapped in whole. References into the old one should
        // not be used afterwards, as this may release it.
        auto matter = std::make_shared<Matter>(*Set().matter);
        PeopleConfig record = *matter->GetPeople("Soldier");
        record.ID = "Recorder";
        // Both sides name the same template, so the recorder is spawned whichever side asks.
        record.playerPeople_Url = record.enemyPeople_Url = "Test_Recorder";
        matter->allPeople.push_back(record);
        Set().matter = matter;
        UseTemplate("Test_Recorder", "RecordingFighter", true);
    }

    std::unique_ptr<ItemPlacer> placer;
};

// The side a placed item was set up for, as the item's own type holds it.
From SideOf(engine::GameObject* made) {
    // The types are tried in turn, and what is neither fighter nor bomb is taken to be a pick-up.
    // The object must therefore carry one of the three.
    if (auto* people = made->GetComponent<People>()) return people->from;
    if (auto* bomb = made->GetComponent<Boom>()) return bomb->from;
    return made->GetComponent<DropItem>()->From;
}

TEST_F(ItemPlacerTest, EachKindGoesUnderItsSidesHolderAtThePointWithZZero) {
    struct Case {
        ChooseKind kind;
        const char* id;
    };
    const Case cases[] = {{ChooseKind::People, "Soldier"},     {ChooseKind::Animal, "Wolf"},
                          {ChooseKind::Boom, "Bomb"},          {ChooseKind::Boom, "JetPack"},
                          {ChooseKind::Weapon_Cold, "Knife"},  {ChooseKind::Weapon_Hot, "Rifle"},
                          {ChooseKind::Cloth, "LeatherArmor"}, {ChooseKind::Shield, "WoodShield"}};
    // Eight cases for two sides make sixteen placements, at x from -7 to 8, so no two share a
    // point.
    float x = -8;
    for (const Case& c : cases) {
        for (From side : {From::Player, From::Enemy}) {
            SCOPED_TRACE(std::string(c.id) + (side == From::Player ? " for Player" : " for Enemy"));
            // The counts are taken anew for each placement because earlier items stay on the
            // field.
            const int sounds = DropSounds();
            const int players = manager()->PlayerCount(), enemies = manager()->EnemyCount();
            x += 1;
            // The z of 7 must be dropped: a placement by kind and point ends at z 0, unlike the
            // level placements further down, which keep the stored z.
            engine::GameObject* made = placer->Place(c.kind, c.id, side, {x, 3, 7});
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->transform()->parent(), side == From::Player ? playerNode : enemyNode);
            const engine::Vector3 at = made->transform()->position();
            EXPECT_FLOAT_EQ(at.x, x);
            EXPECT_FLOAT_EQ(at.y, 3);
            EXPECT_FLOAT_EQ(at.z, 0);
            EXPECT_EQ(SideOf(made), side);
            EXPECT_EQ(DropSounds(), sounds + 1) << "the drop sound, once";
            if (c.kind == ChooseKind::People) {
                auto* fighter = made->GetComponent<People>();
                EXPECT_EQ(fighter->Life, Set().matter->GetPeople(c.id)->life) << "factor 1";
                // The comparison counts as 1 or 0, so just the roster of the fighter's own side
                // may grow.
                EXPECT_EQ(manager()->PlayerCount(), players + (side == From::Player));
                EXPECT_EQ(manager()->EnemyCount(), enemies + (side == From::Enemy));
            }
            if (auto* creature = made->GetComponent<TestCreature>()) {
                EXPECT_EQ(creature->initID, c.id);
                EXPECT_FLOAT_EQ(creature->initPr, 1.0f);
            }
            // A bomb that came from the package has no noted ID and passes by this check.
            if (auto* bomb = made->GetComponent<TestBomb>()) {
                EXPECT_EQ(bomb->initID, c.id);
            }
        }
    }
}

TEST_F(ItemPlacerTest, WhatCannotBePlacedIsReportedAndPlacesNothing) {
    struct Case {
        const char* name;
        ChooseKind kind;
        const char* id;
        const char* message;  // none for a silent refusal
    };
    // A bomb sits at the root where a pick-up is wanted, so the template loads but cannot serve as
    // a weapon drop.
    UseTemplate("Drop_Broken", "TestBomb", true);
    auto matter = std::make_shared<Matter>(*Set().matter);
    // The edits go to the copy, before the swap, and the cases below take their IDs from the same
    // front records.
    matter->allWeapon.front().drop_Url = "Drop_Broken";
    matter->allShield.front().drop_Url = "Drop_Nowhere";
    Set().matter = matter;
    // "Soldier" is a real ID, but of a fighter. Asking for it as a bomb shows that the lookup goes
    // by kind and not across the whole catalogue.
    const Case cases[] = {
        {"machine", ChooseKind::Machine, "Tank", nullptr},
        {"unknown fighter", ChooseKind::People, "Nobody",
         "placing People 'Nobody': no such record in the catalogue; not placed"},
        {"unknown bomb", ChooseKind::Boom, "Soldier", "placing Boom 'Soldier': no such record"},
        {"template missing", ChooseKind::Shield, matter->allShield.front().ID.c_str(),
         "template 'Drop_Nowhere' is missing; not placed"},
        {"template of another kind", ChooseKind::Weapon_Cold, matter->allWeapon.front().ID.c_str(),
         "template 'Drop_Broken' has no DropItem at its root; not placed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int sounds = DropSounds();
        engine::LogCapture log;
        EXPECT_EQ(placer->Place(c.kind, c.id, From::Player, {0, 0, 0}), nullptr);
        if (c.message) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message));
        } else {
            // A machine is refused without a word, so even an unrelated error would fail here.
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
        }
        // The template of the wrong kind is exempt, so nothing is claimed about its sound.
        if (std::string(c.name) != "template of another kind") {
            EXPECT_EQ(DropSounds(), sounds) << "no sound for nothing";
        }
        // A rejected object may leave its holder only when the frame ends, so the children are
        // counted after one.
        RunFrames(1);
        EXPECT_EQ(playerNode->childCount(), 0) << "nothing stays on the field";
    }
    EXPECT_EQ(manager()->PlayerCount(), 0);
}

TEST_F(ItemPlacerTest, LevelEnemyStandsWhereStoredWithItsEquipmentAndBodyBomb) {
    // This must come first: it swaps the catalogue, and the lookup of the body bomb below then
    // reads the new one.
    AddRecordingFighter();
    // A stand-in strap-on bomb notes whom it is strapped to (the shipped one is tested with the
    // bombs).
    UseTemplate(Set().matter->GetBoom(std::string(GameConst::kBodyBombID))->boom_Url,
                "TestBodyBomb", true);
    EnemyConfig enemy;
    // A z other than 0 shows that the stored position is kept whole.
    enemy.pos = {3, 2, 5};
    enemy.PeopleID = "Recorder";
    enemy.WeaponID = "Knife";
    enemy.ShieldID = "WoodShield";
    enemy.ClothID = "LeatherArmor";
    enemy.HaveBodyBoom = true;
    const int sounds = DropSounds();
    People* placed = placer->Place(enemy, 0.25f);
    ASSERT_NE(placed, nullptr);
    auto* fighter = dynamic_cast<RecordingFighter*>(placed);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->transform()->parent(), enemyNode);
    EXPECT_EQ(fighter->transform()->position(), engine::Vector3(3, 2, 5)) << "as stored";
    EXPECT_EQ(fighter->from, From::Enemy);
    EXPECT_EQ(manager()->EnemyCount(), 1);
    EXPECT_EQ(DropSounds(), sounds + 1);
    // The set-up gives the hand weapon without a turn, while the placer asks for the knife with
    // one, as the enemy faces left.
    EXPECT_EQ(fighter->equipped,
              (std::vector<std::string>{"weapon Hand", "weapon Knife turned", "shield WoodShield",
                                        "cloth LeatherArmor"}))
        << "its set-up's default weapon, then the level's equipment in order";

    TestBodyBomb* bomb = nullptr;
    // The bomb is a sibling of the fighter and not its child, so it is looked for among the
    // holder's children.
    for (engine::Transform* child : enemyNode->children())
        if (auto* b = child->gameObject()->GetComponent<TestBodyBomb>()) bomb = b;
    ASSERT_NE(bomb, nullptr) << "the strap-on bomb is made under the Enemy holder";
    EXPECT_EQ(bomb->initID, GameConst::kBodyBombID);
    EXPECT_EQ(bomb->from, From::Enemy);
    // Being on the right side is not enough; the bomb must also have been given this very fighter.
    EXPECT_EQ(bomb->people.get(), fighter);
}

// The shipped fighter with the shipped equipment: what the level names is what it carries and
// wears.
TEST_F(ItemPlacerTest, ShippedLevelEnemyCarriesAndWearsWhatTheLevelNames) {
    EnemyConfig enemy;
    enemy.pos = {2, 0, 0};
    enemy.PeopleID = "Soldier";
    enemy.WeaponID = "Spear";
    enemy.ShieldID = "WoodShield";
    enemy.ClothID = "LeatherArmor";
    People* fighter = placer->Place(enemy, 1);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->usingWeaponID, "Spear");
    ASSERT_TRUE(fighter->usingWeapon) << "the shipped spear is held";
    EXPECT_EQ(fighter->usingWeapon->transform()->parent(), fighter->WeaponNode.get());
    EXPECT_EQ(fighter->usingShieldID, "WoodShield");
    EXPECT_TRUE(fighter->usingShield);
    ASSERT_NE(fighter->clothConfig, nullptr);
    EXPECT_EQ(fighter->clothConfig->ID, "LeatherArmor");
    const Matter& matter = *Set().matter;
    // The cloth's life comes on top of the record's: a fighter of 100 with a cloth of 20 would
    // have 120.
    EXPECT_EQ(fighter->Life,
              matter.GetPeople("Soldier")->life + matter.GetCloth("LeatherArmor")->life)
        << "the record's full life and the cloth's";

    // The copy differs from the first enemy just in its three equipment IDs, so any difference in
    // the result comes from them.
    EnemyConfig bare = enemy;
    bare.WeaponID = bare.ShieldID = bare.ClothID = std::string(GameConst::kBlank);
    People* plain = placer->Place(bare, 1);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->usingWeaponID, GameConst::kDefaultWeaponID) << "the default weapon stays";
    EXPECT_FALSE(plain->usingShield);
    EXPECT_EQ(plain->clothConfig, nullptr);
}

TEST_F(ItemPlacerTest, LevelEnemyWithBlankOrUnknownEquipmentKeepsWhatItsSetUpGave) {
    AddRecordingFighter();
    // Equipment and body bomb are left at the record's defaults, which must count as nothing to
    // give.
    EnemyConfig blank;
    blank.PeopleID = "Recorder";
    auto* plain = dynamic_cast<RecordingFighter*>(placer->Place(blank, 0.25f));
    ASSERT_NE(plain, nullptr);
    // The factor passed was 0.25, yet the fighter has its full record life.
    EXPECT_EQ(plain->Life, Set().matter->GetPeople("Recorder")->life) << "pr is not applied";
    EXPECT_EQ(plain->equipped, std::vector<std::string>{"weapon Hand"});
    EXPECT_EQ(plain->usingWeaponID, GameConst::kDefaultWeaponID);
    for (engine::Transform* child : enemyNode->children())
        EXPECT_EQ(child->gameObject()->GetComponent<Boom>(), nullptr) << "no body bomb";

    EnemyConfig unknown = blank;
    unknown.WeaponID = "Laser";
    unknown.ShieldID = "Forcefield";
    unknown.ClothID = "Cape";
    // This capture stays open to the end of the test, so it also serves the unknown fighter below.
    engine::LogCapture log;
    auto* fighter = dynamic_cast<RecordingFighter*>(placer->Place(unknown, 1));
    ASSERT_NE(fighter, nullptr) << "the fighter itself is there";
    // No further entries means the placer stopped the unknown IDs itself, before any call reached
    // the fighter.
    EXPECT_EQ(fighter->equipped, std::vector<std::string>{"weapon Hand"});
    for (const char* message : {"level enemy 'Recorder': weapon 'Laser' is not in the catalogue",
                                "level enemy 'Recorder': shield 'Forcefield' is not in",
                                "level enemy 'Recorder': cloth 'Cape' is not in"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message)) << message;

    EnemyConfig nobody;
    nobody.PeopleID = "Nobody";
    // Counted again here because the fighters placed above have already added children and sounds.
    const int sounds = DropSounds();
    const int before = enemyNode->childCount();
    EXPECT_EQ(placer->Place(nobody, 1), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level enemy 'Nobody': no such fighter"));
    EXPECT_EQ(enemyNode->childCount(), before);
    EXPECT_EQ(DropSounds(), sounds);
}

TEST_F(ItemPlacerTest, LevelItemsGoToTheEnemySideWhereStoredWithoutASound) {
    // The z values 3 and -1 must survive, and the records name no side, so the placer has to
    // supply the enemy one.
    const std::vector<ObjConfig> items = {{{1, 2, 3}, ChooseKind::People, "Knight"},
                                          {{2, 2, 0}, ChooseKind::Animal, "Bear"},
                                          {{3, 2, -1}, ChooseKind::Boom, "GasBomb"},
                                          {{4, 2, 0}, ChooseKind::Weapon_Hot, "Pistol"},
                                          {{5, 2, 0}, ChooseKind::Shield, "IronShield"},
                                          {{6, 2, 0}, ChooseKind::Cloth, "IronArmor"}};
    const int sounds = DropSounds();
    for (const ObjConfig& item : items) {
        SCOPED_TRACE(item.id);
        engine::GameObject* made = placer->Place(item);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->transform()->parent(), enemyNode);
        EXPECT_EQ(made->transform()->position(), item.pos);
        EXPECT_EQ(SideOf(made), From::Enemy);
    }
    EXPECT_EQ(DropSounds(), sounds);
    EXPECT_EQ(manager()->EnemyCount(), 1) << "the fighter joined its side";
    EXPECT_EQ(placer->Place(ObjConfig{{0, 0, 0}, ChooseKind::Machine, "Tank"}), nullptr);
    // The six items are there and the refused machine has left no child behind.
    EXPECT_EQ(enemyNode->childCount(), static_cast<int>(items.size()));
}

// Adds a level of three fighters and two pick-ups as the last one in the catalogue, and has the
// manager spawn it through PlacingGameScreen.
class LevelSpawnTest : public ItemPlacerTest {
protected:
    void SetUp() override {
        ItemPlacerTest::SetUp();
        placing = gameScreen->gameObject()->AddComponent<PlacingGameScreen>();
        placing->playerNode = playerNode;
        placing->enemyNode = enemyNode;
        manager()->gameUI.Reset(placing);
        auto matter = std::make_shared<Matter>(*Set().matter);
        LevelConfig level;
        level.ID = "TestLevel";
        level.MapID = matter->allMap.front().ID;
        for (float x : {3.0f, 5.0f, 7.0f}) {
            EnemyConfig enemy;
            enemy.pos = {x, 0, 0};
            enemy.PeopleID = "Soldier";
            level.allEnemy.push_back(enemy);
        }
        level.allObj = {{{4, 1, 0}, ChooseKind::Weapon_Cold, "Sword"},
                        {{6, 1, 0}, ChooseKind::Shield, "WoodShield"}};
        matter->allLevelConfig.push_back(level);
        // The level's record and its ID go into two separate lists, and the index below counts in
        // the list of IDs.
        matter->allLevel.push_back(level.ID);
        Set().matter = matter;
        Set().gameKind = GameKind::Fight;
        // The new level was appended, so its index is the size less one: with four levels, 3.
        Set().nowLevelIndex = static_cast<int>(matter->allLevel.size()) - 1;
    }

    // Counts the children that are fighters when `fighters` is true and those that are not when it
    // is false. With the whole level on the field the two results are 3 and 2.
    int Count(engine::Transform* holder, bool fighters) const {
        int n = 0;
        for (engine::Transform* child : holder->children())
            n += (child->gameObject()->GetComponent<People>() != nullptr) == fighters;
        return n;
    }

    PlacingGameScreen* placing = nullptr;
};

TEST_F(LevelSpawnTest, LevelUnitsArriveOneStepApartAndOnlyOnceAcrossARestart) {
    manager()->SetMapState();
    // After one frame just the first fighter and the first pick-up have arrived, which shows that
    // the two lists are spawned side by side.
    RunFrames(1);
    EXPECT_EQ(Count(enemyNode, true), 1);
    EXPECT_EQ(Count(enemyNode, false), 1);
    // By now the second and third fighters and the second pick-up must have come too.
    RunSeconds(0.45f);
    EXPECT_EQ(Count(enemyNode, true), 3);
    EXPECT_EQ(Count(enemyNode, false), 2);
    EXPECT_EQ(manager()->EnemyCount(), 3);

    // A restart a tenth of a second into the next attempt: the screen clears the field, the map
    // is built again, and only the new match's units arrive.
    manager()->NewMatch();
    // The holder and the roster are emptied separately, so that both the child counts and
    // EnemyCount start from zero.
    manager()->CleanNode(enemyNode);
    manager()->allEnemy.clear();
    manager()->SetMapState();
    // A tenth of a second leaves units of this attempt still due. If they came after the next
    // restart, the counts below would exceed 3 and 2.
    RunSeconds(0.1f);
    manager()->NewMatch();
    manager()->CleanNode(enemyNode);
    manager()->allEnemy.clear();
    manager()->SetMapState();
    // Well beyond the 0.45 seconds in which the whole level arrived above, so late leftovers would
    // have shown up.
    RunSeconds(1);
    EXPECT_EQ(Count(enemyNode, true), 3);
    EXPECT_EQ(Count(enemyNode, false), 2);
    EXPECT_EQ(manager()->EnemyCount(), 3);
}

TEST_F(LevelSpawnTest, GameOverShowsOnceOneSecondAfterTheLastTwoEnemiesDieInOneStep) {
    engine::GameObject* over = runtime->scene().CreateGameObject("gameOverUI");
    manager()->gameOverUI.Reset(over->AddComponent<StandInGameOverScreen>());
    People* a = SpawnFighter("Soldier", From::Enemy, 3);
    People* b = SpawnFighter("Soldier", From::Enemy, 5);
    ASSERT_TRUE(a && b);
    // A living player fighter is on the field, so the match ends as a win, which is the text
    // counted below.
    SpawnFighter("Soldier", From::Player, -3);
    // Drops the calls noted while spawning, so the count covers just what follows the deaths.
    ScreenCalls().clear();
    // No step runs between the two killing hits, so both deaths fall within the same one.
    a->HitMe(a->Life);
    b->HitMe(b->Life);
    EXPECT_EQ(manager()->EnemyCount(), 0);
    // 58 frames are about 0.97 seconds, just short of the delay. The four frames below bring it to
    // 62, about 1.03 seconds, just past it.
    RunSeconds(58.0f / 60);
    auto shows = [] {
        return std::count(ScreenCalls().begin(), ScreenCalls().end(), "gameOverUI.ShowUI win");
    };
    EXPECT_EQ(shows(), 0);
    RunSeconds(4.0f / 60);
    EXPECT_EQ(shows(), 1);
    // A second showing started by the other death would have come within this time.
    RunSeconds(2);
    EXPECT_EQ(shows(), 1);
}

}  // namespace
}  // namespace game::test
