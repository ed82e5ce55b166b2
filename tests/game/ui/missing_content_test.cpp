#include <functional>
#include <string>

#include "engine/core/log.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game::test {
namespace {

class MissingContentTest : public GameUIFixture {
protected:
    // The children of `holder` that are not going at the end of the frame.
    static size_t LiveChildren(engine::Transform* holder) {
        size_t n = 0;
        if (holder)
            for (engine::Transform* child : holder->children())
                if (!child->gameObject()->IsBeingDestroyed()) ++n;
        return n;
    }
};

// Content a screen needs but the catalogue or the package lacks: the screen goes on without it,
// a log line names what is missing, and nothing is made from it.
TEST_F(MissingContentTest, AScreenWithoutItsContentPlacesNothingAndSaysWhatIsMissing) {
    struct Case {
        const char* name;
        std::function<void(Matter&)> change;
        // What the player does once the catalogue is changed.
        std::function<void()> act;
        const char* logged;
        // Where nothing may appear.
        std::function<engine::Transform*()> holder;
    };
    auto entries = [this] {
        return Game()->itemUINode ? Game()->itemUINode->transform() : nullptr;
    };
    auto buttons = [this] { return Page()->itemNode.get(); };
    auto enemies = [this] { return Game()->enemyNode.get(); };
    auto openPeople = [this] { OpenTabDirectly(ChooseKind::People); };
    auto listMaps = [this] { Page()->SetUIState(GameKind::SandBox); };
    const Case cases[] = {
        {"entry template missing", [](Matter& m) { m.dropItemUI_Url = "UI_NoSuchEntry"; },
         openPeople, "the entry template 'UI_NoSuchEntry' (dropItemUI_Url) is missing", entries},
        {"entry template without DropItemUI", [](Matter& m) { m.dropItemUI_Url = "UI_MapItem"; },
         openPeople, "'UI_MapItem' has no DropItemUI", entries},
        {"map-button template missing", [](Matter& m) { m.mapItemUI_Url = "UI_NoSuchButton"; },
         listMaps, "the map button template 'UI_NoSuchButton' is missing", buttons},
        {"map-button template without MapItemUI",
         [](Matter& m) { m.mapItemUI_Url = "UI_DropItem"; }, listMaps,
         "'UI_DropItem' has no MapItemUI", buttons},
        {"level index outside allLevel", [](Matter&) {},
         [this] { OpenLevel(static_cast<int>(Set().matter->allLevel.size())); },
         "is outside allLevel", enemies},
        {"next level without levels", [](Matter& m) { m.allLevel.clear(); },
         [this] {
             Set().gameKind = GameKind::Fight;
             Over()->ShowUI(true);
             Over()->NextClick();
         },
         "the catalogue has no level to open", enemies},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) NewProcess();
        first = false;
        StartReturning();
        OpenSandbox();
        ChangeCatalogue(c.change);
        engine::LogCapture log;
        c.act();
        runtime->RunSeconds(1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.logged;
        engine::Transform* holder = c.holder();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(LiveChildren(holder), 0u);
    }
}

}  // namespace
}  // namespace game::test
