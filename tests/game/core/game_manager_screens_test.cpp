#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "game/core/game_layers.h"
#include "game/core/register_game_core.h"
#include "game/core/resource_manager.h"
#include "screen_scene_fixture.h"

namespace game::test {
namespace {

// Takes a message through a method registered by name, as templates reach methods, but is no
// IToastScreen.
class MessageByName : public engine::Component {
public:
    // Stays empty unless something calls ShowUI; the toast test relies on that to show that nobody
    // did.
    std::string shown;
    void ShowUI(std::string msg) { shown = std::move(msg); }
};

class GameManagerScreensTest : public ScreenSceneFixture {
protected:
    // The scene start's calls: the hides come first, then the shows of the first screens.
    static std::vector<std::string> StartHides() {
        // Takes the leading run of hides and stops at the first other call. A hide that came after
        // a show would therefore turn up in StartShows and fail the comparison there.
        std::vector<std::string> hides;
        for (const std::string& call : ScreenCalls()) {
            if (!call.ends_with(".HideUI")) break;
            hides.push_back(call);
        }
        return hides;
    }
    static std::vector<std::string> StartShows() {
        const std::vector<std::string>& calls = ScreenCalls();
        // Skips exactly as many calls as StartHides returned, so the two lists together hold every
        // noted call once.
        return std::vector<std::string>(calls.begin() + StartHides().size(), calls.end());
    }
    // The toast template comes from the screens module; a stand-in takes its place in the cache.
    void UseToastTemplate(const std::string& text) {
        std::string error;
        auto toast = engine::Template::Parse(Set().matter->toastUI_Url, text, &error);
        ASSERT_TRUE(toast) << error;
        // ShowToast asks for its template by this URL, so a template stored under the same key and
        // type is the one it gets. The package must already be open, which means the scene has to
        // be started first.
        Set().assetPackage->Cache().Store(Set().matter->toastUI_Url, typeid(engine::Template),
                                          std::shared_ptr<void>(toast));
    }
};

TEST_F(GameManagerScreensTest, SceneBindsEveryScreenAndItsStartHidesTheFourInOrder) {
    ASSERT_TRUE(StartScene(SceneWithScreens()));
    GameManager& manager = Manager();
    const std::pair<const IScreen*, const char*> bound[] = {
        {manager.mainPageUI.get(), "mainPageUI"},         {manager.settingUI.get(), "settingUI"},
        {manager.gameOverUI.get(), "gameOverUI"},         {manager.teachUI.get(), "teachUI"},
        {manager.ADUnlockItemUI.get(), "ADUnlockItemUI"}, {manager.gameUI.get(), "gameUI"}};
    for (auto [screen, field] : bound) {
        ASSERT_NE(screen, nullptr) << field;
        // The screen interface does not lead to the game object, so the cast goes across to the
        // component side of the same object. A null result would crash here, so each bound screen
        // has to be a component too.
        EXPECT_EQ(dynamic_cast<const engine::Component*>(screen)->gameObject(), ScreenObject(field))
            << field;
    }

    EXPECT_EQ(StartHides(), Calls(kHiddenInOrder, "HideUI")) << "the scene start hides them";
    EXPECT_EQ(StartShows(), (std::vector<std::string>{"gameUI.ShowUI", "teachUI.ShowUI T1"}))
        << "then, on the first launch, opens the sandbox and the tutorial";
    for (const char* field : {"mainPageUI", "settingUI", "gameOverUI"})
        EXPECT_FALSE(ScreenObject(field)->activeSelf()) << field;
    // These two are only told to hide and remain active objects, unlike the three above, which are
    // switched off from outside.
    for (const char* field : {"teachUI", "ADUnlockItemUI"})
        EXPECT_TRUE(ScreenObject(field)->activeSelf()) << field << " hides itself";

    // The richer screens keep their plain show and hide through their own interface.
    ScreenCalls().clear();
    manager.gameOverUI->ShowUI(true);
    manager.teachUI->ShowUI(TeachPart::T1);
    manager.gameUI->ShowUI();
    manager.gameUI->SetNumState();
    EXPECT_EQ(ScreenCalls(), (std::vector<std::string>{"gameOverUI.ShowUI win", "teachUI.ShowUI T1",
                                                       "gameUI.ShowUI", "gameUI.SetNumState"}));
    // A hide requested later must give the same calls in the same order as the one at the scene
    // start.
    ScreenCalls().clear();
    manager.HideAllUI();
    EXPECT_EQ(ScreenCalls(), Calls(kHiddenInOrder, "HideUI"));
}

TEST_F(GameManagerScreensTest, HideAllUISkipsAScreenThatIsMissingOrDestroyed) {
    // Each hidden screen is taken away in turn, once by leaving it out of the scene and once by
    // destroying it after the start. The remaining ones must still be hidden, in their usual
    // order.
    for (const std::string& gone : kHiddenInOrder) {
        std::vector<std::string> others;
        for (const std::string& field : kHiddenInOrder)
            if (field != gone) others.push_back(field);
        for (bool destroyed : {false, true}) {
            SCOPED_TRACE(gone + (destroyed ? " destroyed" : " not in the scene"));
            ASSERT_TRUE(StartScene(destroyed ? SceneWithScreens() : SceneWithScreens({gone})));
            // In the destroyed variant the screen still exists while the scene starts, so the full
            // list is expected here and the shorter one only after the destruction.
            EXPECT_EQ(StartHides(), Calls(destroyed ? kHiddenInOrder : others, "HideUI"))
                << "at the scene start";
            if (destroyed) {
                runtime->scene().Destroy(ScreenObject(gone));
                // Destruction takes effect with the end of the frame; before that the screen would
                // still answer.
                runtime->RunFrames(1);
            }
            ScreenCalls().clear();
            Manager().HideAllUI();
            EXPECT_EQ(ScreenCalls(), Calls(others, "HideUI"));
        }
    }
    ASSERT_TRUE(StartScene(SceneWithScreens(
        {"mainPageUI", "settingUI", "gameOverUI", "teachUI", "ADUnlockItemUI", "gameUI"})));
    Manager().HideAllUI();
    EXPECT_TRUE(ScreenCalls().empty()) << "a scene without screens hides nothing";
}

TEST_F(GameManagerScreensTest, AScreenReferenceWithoutItsInterfaceFailsNamingIt) {
    struct Case {
        const char* field;
        const char* target;
        const char* message;
    };
    // Every target here exists in the scene, so what fails is the missing interface and not the
    // lookup. The gameUI case points at a real screen that is merely of a plainer kind.
    const Case cases[] = {
        {"gameOverUI", "Canvas/settingUI", "reference \"Canvas/settingUI\" has no IGameOverScreen"},
        {"gameUI", "Canvas/mainPageUI", "reference \"Canvas/mainPageUI\" has no IGameScreen"},
        {"mainPageUI", "Canvas/TopUINode", "reference \"Canvas/TopUINode\" has no IScreen"},
        {"teachUI", "Canvas/gameUI", "reference \"Canvas/gameUI\" has no ITeachScreen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        nlohmann::json scene = SceneWithScreens();
        // Rewrites one reference in the scene data before loading. It relies on the GameManager
        // component being the first one on the object of that name.
        for (nlohmann::json& root : scene["roots"])
            if (root["name"] == "GameManager") root["components"][0][c.field] = c.target;
        std::string error;
        EXPECT_FALSE(StartScene(scene, &error));
        // The message has to name both the field that holds the reference and the object it points
        // to, so that a scene author can find the wrong entry.
        EXPECT_NE(error.find("component 'GameManager': field '" + std::string(c.field) + "'"),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(GameManagerScreensTest, ResetAllUnlockDataReopensThePickerWhenThereIsAnInGameScreen) {
    for (bool withGameScreen : {true, false}) {
        SCOPED_TRACE(withGameScreen ? "with the in-game screen" : "without it");
        ASSERT_TRUE(StartScene(withGameScreen ? SceneWithScreens() : SceneWithScreens({"gameUI"})));
        Set().adUnlockWeapons = {"Axe"};
        Set().adUnlockAnimals = {"Dragon"};
        // Drops the calls of the scene start, so that what follows comes from the reset alone.
        ScreenCalls().clear();
        Set().ResetAllUnlockData();
        // The unlock lists are emptied whether or not there is an in-game screen; only the refresh
        // of the picker depends on it.
        EXPECT_TRUE(Set().adUnlockWeapons.empty());
        EXPECT_TRUE(Set().adUnlockAnimals.empty());
        EXPECT_EQ(ScreenCalls(), withGameScreen ? std::vector<std::string>{"gameUI.ResetItemState"}
                                                : std::vector<std::string>{});
    }
}

TEST_F(GameManagerScreensTest, ToastTakesItsMessageThroughItsInterfaceOnly) {
    ASSERT_TRUE(StartScene(SceneWithScreens()));
    engine::Transform* top = Manager().TopUINode.get();
    ASSERT_NE(top, nullptr);
    struct Case {
        const char* name;
        const char* components;  // of the toast template's root
        bool shown;
    };
    // Makes ShowUI reachable by name, so the last case would fail if the toast code looked up
    // methods by name instead of asking for the interface.
    engine::RegisterComponent<MessageByName>("MessageByName")
        .Method("ShowUI", &MessageByName::ShowUI);
    const Case cases[] = {
        {"toast after another component", R"([{"type": "AudioSource"}, {"type": "StandInToast"}])",
         true},
        {"no toast screen", R"([{"type": "AudioSource"}])", false},
        {"a message method by name only", R"([{"type": "MessageByName"}])", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseToastTemplate(std::string(R"({"name": "Toast", "components": )") + c.components + "}");
        // Toasts of earlier cases may still hang under the node, so the test compares with the
        // count before the call and takes the last child as the new toast.
        const size_t before = top->childCount();
        engine::LogCapture log;
        Manager().ShowToast("Side is full");
        ASSERT_EQ(top->childCount(), before + 1) << "the toast is made under TopUINode";
        auto* toast = top->children().back()->GetComponent<StandInToast>();
        EXPECT_EQ(toast != nullptr, c.shown);
        if (toast) {
            EXPECT_EQ(toast->shown, "Side is full");
        }
        if (auto* byName = top->children().back()->GetComponent<MessageByName>()) {
            EXPECT_EQ(byName->shown, "") << "game code is not called by name";
        }
        // The warning must appear exactly when no component takes the message, so a working toast
        // also has to stay quiet. The capture is made anew for each case, so an earlier warning
        // cannot satisfy this one.
        EXPECT_EQ(
            log.Contains(engine::LogLevel::Warning, "toast template '" + Set().matter->toastUI_Url +
                                                        "' has no screen taking a message"),
            !c.shown)
            << "a template without one is reported";
    }
}

TEST_F(GameManagerScreensTest, RosterHandlesLetGoOfMembersDestroyedWithTheirHolder) {
    ASSERT_TRUE(StartScene(SceneWithScreens()));
    GameManager& manager = Manager();
    engine::Scene& scene = runtime->scene();
    engine::GameObject* playerNode = scene.CreateGameObject("playerNode");
    engine::GameObject* enemyNode = scene.CreateGameObject("enemyNode");
    std::vector<StandInFighter*> players;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* unit = scene.CreateGameObject("Player" + std::to_string(i));
        unit->transform()->SetParent(playerNode->transform());
        players.push_back(unit->AddComponent<StandInFighter>());
        // The handle goes straight into the roster without AddPlayer, so the test sees the handles
        // alone and none of the bookkeeping that adding a member brings.
        manager.allPlayer.emplace_back(players.back());
    }
    engine::GameObject* enemy = scene.CreateGameObject("Enemy0");
    enemy->transform()->SetParent(enemyNode->transform());
    manager.allEnemy.emplace_back(enemy->AddComponent<StandInFighter>());

    ASSERT_EQ(manager.allPlayer.size(), 3u);
    EXPECT_EQ(manager.allPlayer[1].As<StandInFighter>().get(), players[1])
        << "a member is reached as its own type";
    EXPECT_EQ(manager.allPlayer[1].As<engine::Component>()->gameObject()->name(), "Player1");

    // Destroys the units under the holder without telling the roster. The handles must notice by
    // themselves: they still read as valid in this frame and turn false after the next one, while
    // the list keeps its three entries.
    manager.CleanNode(playerNode->transform());
    for (const auto& member : manager.allPlayer)
        EXPECT_TRUE(member) << "still readable in the frame of the clean-up";
    runtime->RunFrames(1);
    for (const auto& member : manager.allPlayer) EXPECT_FALSE(member);
    EXPECT_TRUE(manager.allEnemy[0]) << "the other side is untouched";
    EXPECT_EQ(manager.allEnemy[0].As<StandInFighter>()->gameObject(), enemy);
}

}  // namespace
}  // namespace game::test
