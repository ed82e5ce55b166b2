/*
 * Checks that PlayerInput builds and raises its own actions and that PlayerInputManager adds and
 * removes players. SetUp registers the components and fills a map of templates, which the scene's
 * resolver looks up by name when a player joins. A join binding's position in the list is the
 * player's device number, and that number picks which of the template's actions the player gets.
 * Input then runs from the script through the action to its own listeners and on to the onAction
 * methods bound in the template, with onActionTriggered as a player-wide hook.
 */
#include <map>

#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/core/type_builder.h"
#include "engine/input/player_input_manager.h"
#include "engine/input/register_input_components.h"
#include "input_fixture.h"

using namespace engine;

namespace {

// Counts the jump callbacks that reach it through a template binding.
class JumpCounter : public Component {
public:
    std::vector<PlayerInput*> joined;
    void OnPlayerJoined(PlayerInput* p) { joined.push_back(p); }
    std::vector<InputActionPhase> phases;
    std::vector<std::string> order;  // who ran, to check onAction comes after the action's own
    void OnJump(const InputActionContext& c) {
        phases.push_back(c.phase);
        order.push_back("onAction");
    }
};

// Swaps its player's actions for a single "Fire" from inside the jump callback.
class Rebinder : public Component {
public:
    int swaps = 0;
    void Swap(const InputActionContext& c) {
        // A press raises started and then performed, and the replaced action is canceled later;
        // without this test each of those would swap again.
        if (!c.started()) return;
        ++swaps;
        InputActionDef fire;
        fire.name = "Fire";
        fire.type = InputActionType::Button;
        fire.bindings = {"key/f"};
        std::vector<InputActionDef> defs;
        defs.push_back(std::move(fire));
        // Looks on its own object, so a Rebinder has to sit beside a PlayerInput. The call comes
        // while the old action is still raising its event.
        GetComponent<PlayerInput>()->SetActions(std::move(defs));
    }
};

class PlayerTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        RegisterInputComponents();
        std::string error;
        // "key/nokey" names no key on purpose: the template still parses, and the error is logged
        // when a player is made from it.
        templates["Player"] =
            Template::Parse("Player", R"({"name": "Player", "components": [{"type": "PlayerInput",
            "actions": [{"name": "Move", "type": "Value", "bindings": ["keys2d/wasd"]},
                        {"name": "Fire", "type": "Button", "bindings": ["key/f", "key/nokey"]}]}]})",
                            &error);
        ASSERT_TRUE(templates["Player"]) << error;
        RegisterComponent<JumpCounter>("JumpCounter")
            .Method("OnJump", &JumpCounter::OnJump)
            .Method("OnPlayerJoined", &JumpCounter::OnPlayerJoined);
        RegisterComponent<Rebinder>("Rebinder").Method("Swap", &Rebinder::Swap);
        // Player 0 jumps with W, player 1 with the up arrow; both may fire with F.
        templates["Jumper"] = Template::Parse("Jumper", R"({"name": "Jumper",
            "components": [{"type": "PlayerInput", "actions": [
                {"name": "Jump", "type": "Button", "bindings": ["key/w"], "device": 0,
                 "onAction": [{"target": "Legs", "method": "OnJump"}]},
                {"name": "Jump", "type": "Button", "bindings": ["key/up"], "device": 1,
                 "onAction": [{"target": "Legs", "method": "OnJump"}]},
                {"name": "Fire", "type": "Button", "bindings": ["key/f"]}]}],
            "children": [{"name": "Legs", "components": [{"type": "JumpCounter"}]}]})",
                                              &error);
        ASSERT_TRUE(templates["Jumper"]) << error;
        // Managers hold just a template name and ask here at join time, so a test may change
        // playerTemplate after the manager exists. An unknown name gives null.
        runtime.scene().SetTemplateResolver(
            [this](const std::string& name) -> std::shared_ptr<const Template> {
                auto it = templates.find(name);
                return it == templates.end() ? nullptr : it->second;
            });
    }

    // The order of joins matters: entry 0 brings in device 0, entry 1 device 1, and so on.
    // maxPlayers caps the number of players.
    PlayerInputManager* MakeManager(std::vector<std::string> joins, int maxPlayers = 4) {
        auto* go = runtime.scene().CreateGameObject("Players");
        // Kept inactive while the fields are set, so that the manager becomes active with its join
        // bindings already in place.
        go->SetActive(false);
        auto* m = go->AddComponent<PlayerInputManager>();
        m->playerTemplate = "Player";
        m->joinBindings = std::move(joins);
        m->maxPlayers = maxPlayers;
        go->SetActive(true);
        return m;
    }

    std::map<std::string, std::shared_ptr<const Template>> templates;
};

TEST_F(PlayerTest, JoinBindingsBringInOnePlayerEach) {
    LogCapture log;  // the template's bad binding is reported by name
    PlayerInputManager* m = MakeManager({"key/enter", "key/space"}, 2);
    std::vector<PlayerInput*> joined;
    m->onPlayerJoined.AddListener([&](PlayerInput* p) { joined.push_back(p); });
    // The second Return finds device 0 already in and adds nobody; Space then adds device 1.
    script()
        .KeyPress(KeyCode::Return)
        .Wait()
        .KeyPress(KeyCode::Return)
        .Wait()
        .KeyPress(KeyCode::Space);
    runtime.RunFrames(6, 0.1f);
    ASSERT_EQ(joined.size(), 2u) << "one player per join binding";
    EXPECT_EQ(m->players(), joined);
    EXPECT_EQ(joined[0]->device, 0);
    EXPECT_EQ(joined[1]->device, 1);
    EXPECT_EQ(joined[1]->playerIndex, 1);
    EXPECT_NE(joined[0]->gameObject(), joined[1]->gameObject());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key/nokey"));
    // Device 5 is not in use, so the refusal cannot come from a duplicate; both of the two places
    // are taken.
    EXPECT_EQ(m->JoinPlayer(5), nullptr) << "full";
}

TEST_F(PlayerTest, EachPlayerHasItsOwnActions) {
    PlayerInputManager* m = MakeManager({"key/enter"});
    PlayerInput* p = m->JoinPlayer(0);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->FindAction("Move"), nullptr);
    EXPECT_EQ(p->FindAction("Jump"), nullptr);
    std::vector<Vector2> moves;
    p->onActionTriggered.AddListener([&](const InputActionContext& c) {
        // This event is raised for the player's other actions too, so they are filtered out by
        // name.
        if (c.action->name() == "Move") moves.push_back(c.ReadValue());
    });
    script().KeyDown(KeyCode::A);
    Frame();
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), Vector2(-1, 0));
}

TEST_F(PlayerTest, DestroyedPlayersLeave) {
    PlayerInputManager* m = MakeManager({"key/enter", "key/space"});
    std::vector<int> left;
    m->onPlayerLeft.AddListener([&](int index) { left.push_back(index); });
    PlayerInput* first = m->JoinPlayer(0);
    m->JoinPlayer(1);
    Destroy(first->gameObject());
    // The player is gone from the manager's list once this frame has run.
    Frame();
    EXPECT_EQ(m->players().size(), 1u);
    EXPECT_EQ(left, (std::vector<int>{0}));
    EXPECT_NE(m->JoinPlayer(0), nullptr) << "its join binding is free again";
}

TEST_F(PlayerTest, MissingTemplateIsReported) {
    PlayerInputManager* m = MakeManager({"key/enter"});
    // The resolver's map has no such entry, so joining yields null and an error with the name.
    m->playerTemplate = "Nobody";
    LogCapture log;
    EXPECT_EQ(m->JoinPlayer(0), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nobody"));
}

// Needs a player built from "Jumper" or cloned from one, since the Legs child is taken for
// granted.
JumpCounter* LegsOf(PlayerInput* p) {
    return p->gameObject()->transform()->Find("Legs")->gameObject()->GetComponent<JumpCounter>();
}

TEST_F(PlayerTest, ActionsForOneDeviceReachOnlyThatPlayer) {
    PlayerInputManager* m = MakeManager({"key/enter", "key/rightshift"});
    m->playerTemplate = "Jumper";
    PlayerInput* first = m->JoinPlayer(0);
    PlayerInput* second = m->JoinPlayer(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first->FindAction("Jump"), nullptr);
    ASSERT_NE(second->FindAction("Jump"), nullptr);
    // The template has two actions called Jump; the device number leaves one per player, so
    // finding it by name is unambiguous.
    EXPECT_EQ(first->FindAction("Jump")->bindings(), (std::vector<std::string>{"key/w"}));
    EXPECT_EQ(second->FindAction("Jump")->bindings(), (std::vector<std::string>{"key/up"}));
    EXPECT_NE(first->FindAction("Fire"), nullptr) << "an action for every device";
    EXPECT_NE(second->FindAction("Fire"), nullptr);

    script().KeyDown(KeyCode::W);
    Frame();
    EXPECT_EQ(LegsOf(first)->phases, (std::vector<InputActionPhase>{InputActionPhase::Started,
                                                                    InputActionPhase::Performed}));
    EXPECT_TRUE(LegsOf(second)->phases.empty());
    // W is released in the first frame and Up pressed in the second. First goes from two phases to
    // three, and second from none to two.
    script().KeyUp(KeyCode::W).Wait().KeyDown(KeyCode::UpArrow);
    runtime.RunFrames(2, 0.1f);
    EXPECT_EQ(LegsOf(first)->phases.back(), InputActionPhase::Canceled);
    EXPECT_EQ(LegsOf(first)->phases.size(), 3u);
    EXPECT_EQ(LegsOf(second)->phases.size(), 2u);
}

TEST_F(PlayerTest, OnActionFollowsTheActionsOwnListeners) {
    PlayerInputManager* m = MakeManager({"key/enter"});
    m->playerTemplate = "Jumper";
    PlayerInput* p = m->JoinPlayer(0);
    ASSERT_NE(p, nullptr);
    JumpCounter* legs = LegsOf(p);
    // This listener is added after the template's onAction was bound, yet must run first: the
    // order comes from the kind of event, not from when a listener was added.
    p->FindAction("Jump")->started.AddListener(
        [&](const InputActionContext&) { legs->order.push_back("started"); });
    script().KeyDown(KeyCode::W);
    Frame();
    ASSERT_GE(legs->order.size(), 2u);
    EXPECT_EQ(legs->order[0], "started");
    EXPECT_EQ(legs->order[1], "onAction");
}

TEST_F(PlayerTest, AClonedPlayerKeepsItsActionBindings) {
    PlayerInputManager* m = MakeManager({"key/enter", "key/rightshift"});
    m->playerTemplate = "Jumper";
    // Device 1 makes the clone prove it kept the number, since its Jump answers to Up and not W.
    PlayerInput* second = m->JoinPlayer(1);
    ASSERT_NE(second, nullptr);
    std::string error;
    Ref<GameObject> copy = runtime.scene().Instantiate(*second->gameObject(), nullptr, &error);
    ASSERT_TRUE(copy) << error;
    auto* copied = copy->GetComponent<PlayerInput>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->device, 1);
    script().KeyDown(KeyCode::UpArrow);
    Frame();
    // Bindings still aimed at the original's Legs would give 0 phases here and 4 there.
    EXPECT_EQ(LegsOf(copied)->phases.size(), 2u) << "the copy's own legs are called";
    EXPECT_EQ(LegsOf(second)->phases.size(), 2u);
}

TEST_F(PlayerTest, AManagerFromATemplateTellsBoundMethodsWhoJoined) {
    std::string error;
    auto tpl = Template::Parse("Manager", R"({"name": "Players", "components": [
        {"type": "PlayerInputManager", "playerTemplate": "Jumper",
         "joinBindings": ["key/enter", "key/rightshift"],
         "onPlayerJoined": [{"target": "Spawner", "method": "OnPlayerJoined"}]}],
        "children": [{"name": "Spawner", "components": [{"type": "JumpCounter"}]}]})",
                               &error);
    ASSERT_TRUE(tpl) << error;
    Ref<GameObject> go = runtime.scene().Instantiate(*tpl, nullptr, &error);
    ASSERT_TRUE(go) << error;
    auto* spawner = go->transform()->Find("Spawner")->gameObject()->GetComponent<JumpCounter>();
    // Right Shift is entry 1 of joinBindings, so the first player to join still gets device 1 and
    // the Up arrow.
    script().KeyPress(KeyCode::RightShift);
    runtime.RunFrames(2, 0.1f);
    ASSERT_EQ(spawner->joined.size(), 1u);
    EXPECT_EQ(spawner->joined[0]->device, 1);
    EXPECT_EQ(spawner->joined[0]->FindAction("Jump")->bindings(),
              (std::vector<std::string>{"key/up"}))
        << "the player's device is known before its actions are built";
}

// The action raising the callback, and the listener list it runs, outlive the swap; the new actions
// are in place from the next input phase.
TEST_F(PlayerTest, ActionsReplacedFromTheirOwnCallbackTakeOverNextFrame) {
    std::string error;
    // Jump is bound to Swap twice, so the first call replaces the actions while the list still has
    // a listener to run.
    auto tpl = Template::Parse("Rebinding", R"({"name": "Rebinding", "components": [
        {"type": "Rebinder"},
        {"type": "PlayerInput", "actions": [{"name": "Jump", "type": "Button",
            "bindings": ["key/w"], "onAction": [{"target": "", "method": "Swap"},
                                                {"target": "", "method": "Swap"}]}]}]})",
                               &error);
    ASSERT_TRUE(tpl) << error;
    Ref<GameObject> go = runtime.scene().Instantiate(*tpl, nullptr, &error);
    ASSERT_TRUE(go) << error;
    auto* player = go->GetComponent<PlayerInput>();
    auto* rebinder = go->GetComponent<Rebinder>();
    std::vector<std::string> seen;
    player->onActionTriggered.AddListener([&](const InputActionContext& c) {
        seen.push_back(c.action->name() + (c.started()    ? " started"
                                           : c.canceled() ? " canceled"
                                                          : " performed"));
    });

    // F goes down together with W and stays down, so the swapped-in Fire can start next frame
    // without a new press.
    script().KeyDown(KeyCode::W).KeyDown(KeyCode::F);
    Frame();
    // Two bindings times one started phase; the performed raise is turned away in Swap.
    EXPECT_EQ(rebinder->swaps, 2) << "both listeners of the raise still ran";
    EXPECT_EQ(seen, (std::vector<std::string>{"Jump started", "Jump performed"}));
    EXPECT_NE(player->FindAction("Jump"), nullptr) << "the old actions last out the frame";
    EXPECT_EQ(player->FindAction("Fire"), nullptr);

    seen.clear();
    Frame();
    EXPECT_EQ(player->FindAction("Jump"), nullptr);
    ASSERT_NE(player->FindAction("Fire"), nullptr);
    // The second swap replaces the first one's list instead of adding to it, leaving one Fire and
    // not two.
    ASSERT_EQ(player->actions.size(), 1u);
    EXPECT_EQ(player->actions[0].name, "Fire");
    // W is still held when Jump is removed, so Jump is canceled first; then the new Fire sees F
    // held and runs its press.
    EXPECT_EQ(seen, (std::vector<std::string>{"Jump canceled", "Fire started", "Fire performed"}));
    EXPECT_EQ(rebinder->swaps, 2) << "the old action's cancel is no new start";
}

}  // namespace
