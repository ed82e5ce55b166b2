#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "game/fighters/drop_item.h"
#include "game/fighters/people.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game::test {
namespace {

using PlacementTest = GameUIFixture;

enum class Tap { Left, AtCentre, Right, Ground };
enum class Money { Below, Equal, Above };
enum class Placed { Nothing, Player, Enemy };

// One tap on the play field and what it must lead to.
struct PlacementCase {
    const char* name;
    GameKind game;
    ChooseKind kind;
    const char* id;  // nullptr: nothing chosen
    Tap tap;
    int roster;  // living units already on the side the tap is for
    Money money;
    bool gameOver;
    // Expected:
    bool interstitial;
    Placed placed;
    std::string_view toast;  // empty: none
};

const std::vector<PlacementCase>& Cases() {
    using K = ChooseKind;
    constexpr GameKind S = GameKind::SandBox, F = GameKind::Fight;
    constexpr Tap L = Tap::Left, C = Tap::AtCentre, R = Tap::Right, G = Tap::Ground;
    constexpr Money B = Money::Below, E = Money::Equal, A = Money::Above;
    constexpr Placed N = Placed::Nothing, P = Placed::Player, En = Placed::Enemy;
    const std::string_view none, full = GameConst::kTermPlayerFull,
                                 enemyFull = GameConst::kTermEnemyFull,
                                 noMoney = GameConst::kTermNoMoney;
    static const std::vector<PlacementCase> cases = {
        {"sandbox, nothing chosen", S, K::People, nullptr, L, 0, A, false, false, N, none},
        {"sandbox, fighter left", S, K::People, "Soldier", L, 0, B, false, true, P, none},
        {"sandbox, fighter at the marker", S, K::People, "Soldier", C, 0, B, false, true, En, none},
        {"sandbox, fighter right", S, K::People, "Knight", R, 0, B, false, true, En, none},
        {"sandbox, tenth player", S, K::People, "Soldier", L, 9, B, false, true, P, none},
        {"sandbox, player side full", S, K::People, "Soldier", L, 10, B, false, true, N, full},
        {"sandbox, enemy side full", S, K::People, "Ninja", R, 10, B, false, true, N, enemyFull},
        {"sandbox, creature, side full", S, K::Animal, "Wolf", R, 10, B, false, true, N, enemyFull},
        {"sandbox, weapon, side full", S, K::Weapon_Cold, "Sword", R, 10, B, false, true, En, none},
        {"sandbox, on the ground", S, K::People, "Soldier", G, 0, A, false, false, N, none},
        {"sandbox, game over", S, K::People, "Soldier", L, 0, A, true, true, N, none},
        {"fight, nothing chosen", F, K::People, nullptr, L, 0, A, false, false, N, none},
        {"fight, money above", F, K::People, "Soldier", L, 0, A, false, true, P, none},
        {"fight, money equal", F, K::People, "Knight", L, 0, E, false, true, P, none},
        {"fight, money below", F, K::People, "Soldier", L, 0, B, false, true, N, noMoney},
        {"fight, at the marker", F, K::People, "Soldier", C, 0, A, false, true, N, none},
        {"fight, right", F, K::People, "Soldier", R, 0, A, false, true, N, none},
        {"fight, tenth player", F, K::People, "Soldier", L, 9, E, false, true, P, none},
        {"fight, full before money", F, K::People, "Soldier", L, 10, B, false, true, N, full},
        {"fight, weapon, side full", F, K::Weapon_Cold, "Knife", L, 10, E, false, true, P, none},
        {"fight, gun, money below", F, K::Weapon_Hot, "Pistol", L, 0, B, false, true, N, noMoney},
        {"fight, shield", F, K::Shield, "WoodShield", L, 0, A, false, true, P, none},
        {"fight, cloth", F, K::Cloth, "IronArmor", L, 0, E, false, true, P, none},
        {"fight, on the ground", F, K::People, "Soldier", G, 0, A, false, false, N, none},
    };
    return cases;
}

// Every case of the table, by game kind, on one opened screen each: the interstitial request,
// where the item went, the toast and the money after.
TEST_F(PlacementTest, TheTapDecidesTheSideTheLimitThePriceAndTheInterstitial) {
    StartReturning();
    for (GameKind game : {GameKind::SandBox, GameKind::Fight}) {
        if (game == GameKind::SandBox)
            OpenSandbox();
        else
            OpenLevel(6);        // a level that locks no tab the table uses
        runtime->RunSeconds(1);  // the level's own enemies are in
        GameUI& screen = *Game();
        for (const PlacementCase& c : Cases()) {
            if (c.game != game) continue;
            SCOPED_TRACE(c.name);
            ClearSides();
            Set().isGameOver = false;
            const bool forEnemy = game == GameKind::SandBox && c.tap != Tap::Left;
            FillSide(forEnemy ? From::Enemy : From::Player, c.roster);
            if (c.id) {
                Choose(c.kind, c.id);
            } else {
                screen.chooseId = std::string(GameConst::kBlank);
            }
            const int price = c.id ? CataloguePrice(c.kind, c.id) : 0;
            const int money = price + (c.money == Money::Below   ? -1
                                       : c.money == Money::Equal ? 0
                                                                 : 500);
            screen.MoneyNum = money;
            Set().isGameOver = c.gameOver;
            const size_t players = screen.playerNode->childCount();
            const size_t enemies = screen.enemyNode->childCount();
            const size_t ads = InterstitialRequests("IV_Place");
            events.clear();

            const float worldY = 3;
            const float centre = CentreScreenX();
            switch (c.tap) {
                case Tap::Left:
                    Tap(engine::Vector2(centre - 150, ScreenOf(0, worldY).y));
                    break;
                case Tap::AtCentre:
                    Tap(engine::Vector2(centre, ScreenOf(0, worldY).y));
                    break;
                case Tap::Right:
                    Tap(engine::Vector2(centre + 150, ScreenOf(0, worldY).y));
                    break;
                case Tap::Ground:
                    Tap(ScreenOf(-2, -1));
                    break;
            }

            EXPECT_EQ(InterstitialRequests("IV_Place"), ads + (c.interstitial ? 1 : 0));
            const size_t playersAdded = screen.playerNode->childCount() - players;
            const size_t enemiesAdded = screen.enemyNode->childCount() - enemies;
            EXPECT_EQ(playersAdded, c.placed == Placed::Player ? 1u : 0u);
            EXPECT_EQ(enemiesAdded, c.placed == Placed::Enemy ? 1u : 0u);
            const auto toasts = Events("toast");
            if (c.toast.empty()) {
                EXPECT_TRUE(toasts.empty());
            } else {
                ASSERT_EQ(toasts.size(), 1u);
                EXPECT_EQ(toasts[0]["term"], std::string(c.toast));
            }
            const bool paid = game == GameKind::Fight && c.placed != Placed::Nothing;
            EXPECT_EQ(screen.MoneyNum, paid ? money - price : money);
            const auto places = Events("place");
            ASSERT_EQ(places.size(), c.placed == Placed::Nothing ? 0u : 1u);
            if (!places.empty()) {
                EXPECT_EQ(places[0]["id"], c.id);
                EXPECT_EQ(places[0]["side"], c.placed == Placed::Player ? "Player" : "Enemy");
                EXPECT_EQ(places[0]["price"], paid ? price : 0);
                EXPECT_NEAR(places[0]["y"].get<float>(), worldY, 0.01f);
            }
            const auto refused = Events("place_refused");
            if (!c.toast.empty()) {
                ASSERT_EQ(refused.size(), 1u);
                EXPECT_EQ(refused[0]["reason"],
                          c.toast == GameConst::kTermNoMoney ? "money" : "full");
            } else {
                EXPECT_TRUE(refused.empty());
            }
        }
    }
}

// What a placement makes: a fighter of the side at the tap, set up from the chosen record; a
// pick-up of the side; and the log line of the placement.
TEST_F(PlacementTest, PlacedItemsStandAtTheTapForTheirSide) {
    StartReturning();
    OpenSandbox();
    GameUI& screen = *Game();
    Choose(ChooseKind::People, "Knight");
    Tap(ScreenOf(-3, 3));
    ASSERT_EQ(screen.playerNode->childCount(), 1u);
    auto* knight = screen.playerNode->children()[0]->GetComponent<People>();
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->from, From::Player);
    EXPECT_EQ(Manager().PlayerCount(), 1);
    EXPECT_EQ(screen.playerNumLab->text, "1") << "the count follows the roster";
    const engine::Vector3 at = knight->transform()->position();
    EXPECT_NEAR(at.x, -3, 0.01f);
    EXPECT_NEAR(at.y, 3, 0.01f);
    EXPECT_FLOAT_EQ(at.z, 0);

    Choose(ChooseKind::Shield, "IronShield");
    Tap(ScreenOf(3, 3));
    ASSERT_EQ(screen.enemyNode->childCount(), 1u);
    auto* drop = screen.enemyNode->children()[0]->GetComponent<DropItem>();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->From, From::Enemy);
    EXPECT_EQ(drop->ID, "IronShield");
    EXPECT_EQ(Manager().EnemyCount(), 0) << "a pick-up is no unit";

    const auto places = Events("place");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0]["kind"], "People");
    EXPECT_EQ(places[1]["kind"], "Shield");
    EXPECT_NEAR(places[1]["x"].get<float>(), 3, 0.01f);
}

// A press arms the tap; every release while armed places one item, so two fingers pressed and
// lifted place two; a release without a press since the last disarm places nothing.
TEST_F(PlacementTest, EachArmedReleasePlacesOneItem) {
    StartReturning();
    OpenSandbox();
    GameUI& screen = *Game();
    Choose(ChooseKind::People, "Soldier");
    TouchUI& layer = *screen.touch;
    engine::PointerEventData first, second;
    first.position = ScreenOf(-2, 3);
    second.position = ScreenOf(-4, 3);
    layer.touchOn(true, first);
    layer.touchOn(true, second);
    layer.touchOn(false, first);
    layer.touchOn(false, second);
    EXPECT_EQ(screen.playerNode->childCount(), 2u);
    EXPECT_TRUE(screen.tapArmed) << "a release does not disarm";
    screen.tapArmed = false;  // what a pan or pinch does
    layer.touchOn(false, first);
    EXPECT_EQ(screen.playerNode->childCount(), 2u);
}

// Through the event system: a tap on the open play field reaches the touch layer (under every
// other screen object) and places; a tap on a button does not.
TEST_F(PlacementTest, ATapOnTheFieldGoesThroughTheTouchLayer) {
    StartReturning();
    OpenSandbox();
    GameUI& screen = *Game();
    Choose(ChooseKind::People, "Soldier");
    runtime->RunSeconds(0.5f);  // the open animation has the screen at full size
    engine::EventSystem* events = engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    const engine::Vector2 field = ScreenOf(-3, 3);
    ASSERT_EQ(events->Raycast(field), screen.touch->gameObject()) << "the field is open there";
    events->ProcessPointer(0, engine::PointerPhase::Began, field);
    events->ProcessPointer(0, engine::PointerPhase::Ended, field);
    EXPECT_EQ(screen.playerNode->childCount(), 1u);

    engine::RectTransform* fight =
        screen.FightBtn->gameObject()->GetComponent<engine::RectTransform>();
    ASSERT_NE(fight, nullptr);
    engine::Vector3 corners[4];
    fight->GetWorldCorners(corners);
    const engine::Vector2 onButton((corners[0].x + corners[2].x) / 2,
                                   (corners[0].y + corners[2].y) / 2);
    events->ProcessPointer(0, engine::PointerPhase::Began, onButton);
    events->ProcessPointer(0, engine::PointerPhase::Ended, onButton);
    EXPECT_EQ(screen.playerNode->childCount(), 1u) << "the button took the tap";
    EXPECT_TRUE(Set().isFighting);
}

// A chosen ID that the catalogue lacks places nothing and costs nothing; the kind Machine places
// nothing; both are silent for the player.
TEST_F(PlacementTest, UnknownOrMachineChoicesPlaceNothing) {
    StartReturning();
    OpenLevel(6);
    GameUI& screen = *Game();
    struct Case {
        ChooseKind kind;
        const char* id;
        const char* logged;  // nullptr: nothing
    };
    for (Case c : {Case{ChooseKind::People, "Nobody", "'Nobody' is not in the catalogue"},
                   Case{ChooseKind::Machine, "ArrowCart", nullptr}}) {
        SCOPED_TRACE(c.id);
        screen.chooseKind = c.kind;
        screen.chooseId = c.id;
        screen.MoneyNum = 1000;
        const size_t players = screen.playerNode->childCount();
        engine::LogCapture log;
        Tap(ScreenOf(-3, 3));
        EXPECT_EQ(screen.playerNode->childCount(), players);
        EXPECT_EQ(screen.MoneyNum, 1000);
        EXPECT_TRUE(Events("toast").empty());
        if (c.logged) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        }
    }
}

// Money goes only for an item that was made: a bomb whose template is not in the package places
// nothing, costs nothing and logs nothing as placed; the template's name is in the log.
TEST_F(PlacementTest, AnItemThatCannotBeMadeCostsNothing) {
    StartReturning();
    ChangeCatalogue([](Matter& m) {
        for (BoomConfig& bomb : m.allBoom)
            if (bomb.ID == "Bomb") bomb.boom_Url = "Bomb_NotInThePackage";
    });
    OpenLevel(6);  // no tab locked
    GameUI& screen = *Game();
    Choose(ChooseKind::Boom, "Bomb");
    screen.MoneyNum = 1000;
    ASSERT_GT(CataloguePrice(ChooseKind::Boom, "Bomb"), 0);
    engine::LogCapture log;
    events.clear();
    Tap(ScreenOf(-3, 3));
    EXPECT_EQ(screen.MoneyNum, 1000);
    EXPECT_EQ(screen.playerNode->childCount(), 0u);
    EXPECT_TRUE(Events("place").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Bomb_NotInThePackage' is missing"));

    // The same tap with an item that is made pays its price.
    Choose(ChooseKind::Shield, "WoodShield");
    Tap(ScreenOf(-3, 3));
    EXPECT_EQ(screen.MoneyNum, 1000 - CataloguePrice(ChooseKind::Shield, "WoodShield"));
    EXPECT_EQ(Events("place").size(), 1u);
}

}  // namespace
}  // namespace game::test
