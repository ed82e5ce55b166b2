/*
 * Drives PlayerInputPosition::OnPlayerJoined and checks where a joined player ends up and which of
 * its sprites change colour. SetUp parses two player templates, serves them to the scene by name,
 * and builds a spawner with three points and two colours. One test reaches the handler through a
 * PlayerInputManager's join event; the others instantiate a player and call the handler directly.
 * The point and the colour are drawn from Random::Global(), so a test either seeds it or accepts
 * any of the valid points.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/player_input_manager.h"
#include "engine/input/register_input_components.h"
#include "engine/render/register_render_components.h"
#include "engine/render/sprite_renderer.h"
#include "ragdoll/player_input_position.h"
#include "tests/ragdoll/ragdoll_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

// A two-limb ragdoll player: its limbs carry sprites, and so do a badge on the chest (no limb) and
// a limb that is switched off.
constexpr const char* kRagdollPlayer = R"({"name": "KitPlayer", "components": [
  {"type": "PlayerInput", "actions": [{"name": "Move", "bindings": ["keys2d/wasd"]}]},
  {"type": "RagdollCreature", "deactivateMusclesInAir": false}],
 "children": [
  {"name": "Chest", "transform": {"position": [0, 1, 0]}, "components": [
     {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [0.3, 0.5]},
     {"type": "RagdollLimb"}, {"type": "SpriteRenderer"}],
   "children": [{"name": "Badge", "components": [{"type": "SpriteRenderer", "color": "#336699"}]}]},
  {"name": "Leg", "transform": {"position": [0, 0.4, 0]}, "components": [
     {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [0.1, 0.5]},
     {"type": "HingeJoint2D", "connectedBody": "Chest", "anchor": [0, 0.25]},
     {"type": "RagdollLimb"}, {"type": "SpriteRenderer", "color": "#808080"}]},
  {"name": "Spare", "active": false, "components": [
     {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [0.1, 0.1]},
     {"type": "RagdollLimb"}, {"type": "SpriteRenderer", "color": "#808080"}]}]})";

// A player that is one body and no ragdoll.
constexpr const char* kBallPlayer = R"({"name": "Ball", "components": [
  {"type": "PlayerInput"}, {"type": "Rigidbody2D", "gravityScale": 0},
  {"type": "CircleCollider2D", "radius": 0.3}, {"type": "SpriteRenderer", "color": "#808080"}]})";

// #808080 as floats, the colour the templates give Leg, Spare and Ball. A sprite that still has it
// was not tinted. kBadge does the same for #336699.
const Color kGrey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
const Color kBadge{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1};

// The tolerance of 1e-3 absorbs float rounding but is smaller than one 8-bit colour step (1 / 255,
// about 0.004), so neighbouring colours still count as different.
void ExpectColor(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
}

class PlayerInputPositionTest : public ::testing::Test, protected ragdoll::test::RagdollScene {
protected:
    void SetUp() override {
        // The templates name their component types as strings, so the input and render types are
        // registered before a template is parsed or instantiated.
        RegisterInputComponents();
        RegisterRenderComponents();
        input = &scene().GetSystem<InputSystem>();
        // With SDL polling off, key presses come from the test's script and not from the machine's
        // own keyboard.
        input->SetSdlPolling(false);
        for (const char* text : {kRagdollPlayer, kBallPlayer}) {
            std::string error;
            auto tpl = Template::Parse("player", text, &error);
            ASSERT_TRUE(tpl) << error;
            // The key is the root object's name in the JSON ("KitPlayer", "Ball"), not the
            // "player" label passed to Parse. Player() and the manager's playerTemplate look
            // templates up by this name.
            templates[tpl->root().at("name").get<std::string>()] = tpl;
        }
        // An unknown name resolves to null. The lambda reads the fixture's own map, so templates
        // added to the map later are found as well.
        scene().SetTemplateResolver([this](const std::string& name) {
            auto it = templates.find(name);
            return it == templates.end() ? nullptr : std::shared_ptr<const Template>(it->second);
        });
        GameObject* go = scene().CreateGameObject("Spawner");
        placer = go->AddComponent<PlayerInputPosition>();
        // Points are added in the order of kSpawns, so index i in spawnPositions is index i in
        // kSpawns. The seeded test relies on that to turn a drawn index into a position.
        for (Vector3 at : kSpawns) {
            GameObject* point = scene().CreateGameObject("Spawn");
            point->transform()->SetPosition(at);
            placer->spawnPositions.push_back(point->transform());
        }
        placer->colors = {Color::Red(), Color::Green()};
    }

    // Returns null if the template could not be instantiated or its root has no PlayerInput. A
    // name that is not in the map makes at() throw.
    PlayerInput* Player(const std::string& name) {
        Ref<GameObject> go = scene().Instantiate(*templates.at(name));
        return go ? go->GetComponent<PlayerInput>() : nullptr;
    }

    // The points differ from each other in both x and y, so a position identifies exactly one of
    // them.
    static inline const Vector3 kSpawns[] = {{-4, 0, 0}, {0, 2, 0}, {5, 1, 0}};
    std::map<std::string, std::shared_ptr<Template>> templates;
    InputSystem* input = nullptr;
    PlayerInputPosition* placer = nullptr;
};

// The whole chain: a Return key press makes the manager join a KitPlayer, and the join event calls
// the spawner that was built from the template. Chest and Leg are active limbs and take the drawn
// tint; Badge and Spare must keep their own colours.
TEST_F(PlayerInputPositionTest, AJoiningRagdollIsPlacedAndItsLimbsTinted) {
    // The spawner listens to the manager's join event, bound by name in the template.
    std::string error;
    auto tpl = Template::Parse("Players", R"({"name": "Players", "components": [
        {"type": "PlayerInputManager", "playerTemplate": "KitPlayer",
         "onPlayerJoined": [{"target": "Spawner", "method": "OnPlayerJoined"}]}],
        "children": [{"name": "Spawner", "components": [
          {"type": "PlayerInputPosition", "colors": [[1, 0, 0, 1], [0, 1, 0, 1]]}]}]})",
                               &error);
    ASSERT_TRUE(tpl) << error;
    Ref<GameObject> players = scene().Instantiate(*tpl, nullptr, &error);
    ASSERT_TRUE(players) << error;
    auto* manager = players->GetComponent<PlayerInputManager>();
    auto* spawner =
        players->transform()->Find("Spawner")->gameObject()->GetComponent<PlayerInputPosition>();
    // The template gives its spawner colours but no points, so it borrows the fixture's. This has
    // to happen before the frames below, in which the player joins.
    spawner->spawnPositions = placer->spawnPositions;
    Random::Global().SetSeed(11);
    // A second generator with the same seed predicts what the global one will give: first the
    // point (0 to 2), then the colour (0 or 1). The match breaks if the handler swaps the two
    // draws, or if anything else draws from the global generator before the join.
    Random draws(11);
    const int spawn = draws.Range(0, 3);
    const Color tint = spawner->colors[draws.Range(0, 2)];
    input->script().KeyPress(KeyCode::Return);
    Frames(2);
    ASSERT_EQ(manager->players().size(), 1u);
    GameObject* player = manager->players()[0]->gameObject();
    EXPECT_EQ(player->transform()->position(), kSpawns[spawn]);
    auto* chest = player->transform()->Find("Chest")->gameObject();
    // The chest hangs one unit above the root, hence the + 1 below. Reading the body instead of
    // the transform shows that the physics side moved too.
    const Vector2 body = chest->GetComponent<Rigidbody2D>()->position();
    EXPECT_NEAR(body.x, kSpawns[spawn].x, 1e-4f) << "the limbs' bodies came along";
    EXPECT_NEAR(body.y, kSpawns[spawn].y + 1, 1e-4f);
    ExpectColor(chest->GetComponent<SpriteRenderer>()->color, tint, "chest");
    ExpectColor(
        player->transform()->Find("Leg")->gameObject()->GetComponent<SpriteRenderer>()->color, tint,
        "leg");
    ExpectColor(
        chest->transform()->Find("Badge")->gameObject()->GetComponent<SpriteRenderer>()->color,
        kBadge, "no limb: keeps its colour");
    ExpectColor(
        player->transform()->Find("Spare")->gameObject()->GetComponent<SpriteRenderer>()->color,
        kGrey, "switched off: keeps its colour");
}

// The seeds are fixed, so the result is the same on each run. With twelve even draws the chance of
// missing one of three points is about 3 * (2/3)^12, or 2 %, so a change to the generator could in
// principle fail this test without any fault in the spawner.
TEST_F(PlayerInputPositionTest, EveryPointAndColourIsDrawn) {
    std::vector<bool> spawned(3, false);
    std::vector<bool> tinted(2, false);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Random::Global().SetSeed(seed);
        PlayerInput* player = Player("KitPlayer");
        ASSERT_TRUE(player);
        placer->OnPlayerJoined(player);
        const Vector3 at = player->transform()->position();
        int point = -1;
        // The root is put exactly on the chosen point, so an exact comparison works. If point
        // stays -1, the player stands on none of them.
        for (int i = 0; i < 3; ++i)
            if (at == kSpawns[i]) point = i;
        ASSERT_NE(point, -1) << at;
        spawned[point] = true;
        const Color c =
            player->transform()->Find("Chest")->gameObject()->GetComponent<SpriteRenderer>()->color;
        // The two colours are red (r 1) and green (r 0), so the red channel alone tells which one
        // was drawn.
        tinted[c.r > 0.5f ? 0 : 1] = true;
        // Removed at once, so the next seed's player does not share the scene with this one.
        scene().DestroyImmediate(player->gameObject());
    }
    EXPECT_EQ(spawned, std::vector<bool>(3, true));
    EXPECT_EQ(tinted, std::vector<bool>(2, true));
}

// Ball has its Rigidbody2D on the root and no RagdollCreature. The draw is not seeded here, so any
// of the three points is accepted, and no frame runs between the call and the checks.
TEST_F(PlayerInputPositionTest, APlayerWithABodyIsMovedWithItAndNotTinted) {
    PlayerInput* ball = Player("Ball");
    placer->OnPlayerJoined(ball);
    const Vector3 at = ball->transform()->position();
    const Vector2 body = ball->GetComponent<Rigidbody2D>()->position();
    EXPECT_EQ(body, (Vector2{at.x, at.y})) << "moved at once, before any step";
    EXPECT_TRUE(at == kSpawns[0] || at == kSpawns[1] || at == kSpawns[2]) << at;
    ExpectColor(ball->GetComponent<SpriteRenderer>()->color, kGrey, "not a ragdoll");
}

// Each case lacks one input and expects exactly one warning that names the spawner, while the
// other half of the work still happens: without a usable point the limbs are still tinted, and
// without colours the player is still moved.
TEST_F(PlayerInputPositionTest, EmptyListsAndMissingPlayersAreSkippedWithAWarning) {
    enum class Spawns { Three, None, Destroyed };
    struct Case {
        const char* name;
        Spawns spawns;
        bool colors;
        bool player;
        bool moved;
        bool tintedLimbs;
    };
    const Case cases[] = {
        {"no spawn positions", Spawns::None, true, true, false, true},
        {"a destroyed spawn point", Spawns::Destroyed, true, true, false, true},
        {"no colours", Spawns::Three, false, true, true, false},
        {"no player", Spawns::Three, true, false, false, false},
    };
    const auto spawns = placer->spawnPositions;
    GameObject* lost = scene().CreateGameObject("LostSpawn");
    // Built while the object still lives, so after the next line the list has one entry whose
    // transform is gone. That is a different case from an empty list.
    const decltype(spawns) lostOnly{lost->transform()};
    scene().DestroyImmediate(lost);
    const auto colors = placer->colors;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placer->spawnPositions = c.spawns == Spawns::Three       ? spawns
                                 : c.spawns == Spawns::Destroyed ? lostOnly
                                                                 : decltype(spawns){};
        placer->colors = c.colors ? colors : decltype(colors){};
        PlayerInput* player = Player("KitPlayer");
        // (9, 9, 0) is none of the spawn points, so any placement shows up as a change.
        player->transform()->SetPosition({9, 9, 0});
        // Created after the player, so only what the handler logs is counted.
        LogCapture log;
        placer->OnPlayerJoined(c.player ? player : nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Spawner"));
        EXPECT_EQ(player->transform()->position() != (Vector3{9, 9, 0}), c.moved);
        const Color leg =
            player->transform()->Find("Leg")->gameObject()->GetComponent<SpriteRenderer>()->color;
        // Red and green both differ from grey in r and in g, so either draw is noticed.
        EXPECT_EQ(leg.g != kGrey.g || leg.r != kGrey.r, c.tintedLimbs);
        scene().DestroyImmediate(player->gameObject());
    }
    // A player whose object is on its way out.
    PlayerInput* leaving = Player("KitPlayer");
    // Destroy, unlike DestroyImmediate, takes effect later, so the pointer can still be passed on.
    // The handler has to treat such a player as missing and warn once.
    scene().Destroy(leaving->gameObject());
    LogCapture log;
    placer->OnPlayerJoined(leaving);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

}  // namespace
