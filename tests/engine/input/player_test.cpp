#include <map>

#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/input/player_input_manager.h"
#include "engine/input/register_input_components.h"
#include "input_fixture.h"

using namespace engine;

namespace {

class PlayerTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        RegisterInputComponents();
        std::string error;
        templates["Player"] =
            Template::Parse("Player", R"({"name": "Player", "components": [{"type": "PlayerInput",
            "actions": [{"name": "Move", "type": "Value", "bindings": ["keys2d/wasd"]},
                        {"name": "Fire", "type": "Button", "bindings": ["key/f", "key/nokey"]}]}]})",
                            &error);
        ASSERT_TRUE(templates["Player"]) << error;
        runtime.scene().SetTemplateResolver(
            [this](const std::string& name) -> std::shared_ptr<const Template> {
                auto it = templates.find(name);
                return it == templates.end() ? nullptr : it->second;
            });
    }

    PlayerInputManager* MakeManager(std::vector<std::string> joins, int maxPlayers = 4) {
        auto* go = runtime.scene().CreateGameObject("Players");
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
    Frame();
    EXPECT_EQ(m->players().size(), 1u);
    EXPECT_EQ(left, (std::vector<int>{0}));
    EXPECT_NE(m->JoinPlayer(0), nullptr) << "its join binding is free again";
}

TEST_F(PlayerTest, MissingTemplateIsReported) {
    PlayerInputManager* m = MakeManager({"key/enter"});
    m->playerTemplate = "Nobody";
    LogCapture log;
    EXPECT_EQ(m->JoinPlayer(0), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nobody"));
}

}  // namespace
