#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/toggle.h"
#include "game/core/game_events.h"
#include "game/ui/game_over_ui.h"
#include "game/ui/game_ui.h"
#include "game/ui/main_page_ui.h"
#include "game/ui/map_item_ui.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {

// The headless game on the shipped main scene with its real screens, and the event log kept for
// the test to read.
class PagesFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameEvents::SetSink([this](const GameEvents::Record& record) { events.push_back(record); });
    }
    void TearDown() override {
        GameEvents::SetSink({});
        GameFixture::TearDown();
    }

    // A returning player who has cleared the levels up to `passLevelIndex`: the scene starts on
    // the main page.
    void StartReturning(int passLevelIndex = -1) {
        UserData saved;
        saved.isFirstPlay = false;
        saved.passLevelIndex = passLevelIndex;
        ASSERT_TRUE(store->SetObject(GameConst::kUserDataKey, saved.ToJson()));
        StartGame();
    }

    engine::Scene& Scene() { return runtime->scene(); }
    GameManager& Manager() { return *Set().gameManager; }
    template <class T>
    T* Screen(const char* path) {
        engine::GameObject* object = Scene().Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    MainPageUI* Page() { return Screen<MainPageUI>("Canvas/MainPageUI"); }
    GameUI* Game() { return Screen<GameUI>("Canvas/GameUI"); }
    GameOverUI* Over() { return Screen<GameOverUI>("Canvas/GameOverUI"); }

    // The one active object of that name (the scripts' click target), or null (reported).
    engine::GameObject* Named(const std::string& name) {
        std::vector<engine::GameObject*> found = Scene().FindAllByName(name);
        EXPECT_EQ(found.size(), 1u) << "active objects named " << name;
        return found.size() == 1 ? found.front() : nullptr;
    }
    // A click on the named object as a tap would give it: false when nothing takes it.
    bool Click(const std::string& name) {
        engine::GameObject* target = Named(name);
        return target && engine::EventSystem::Current()->ExecuteClick(target);
    }
    static bool Shown(engine::Transform* node) {
        return node && node->gameObject()->activeInHierarchy();
    }
    static bool Shown(engine::Component* screen) {
        return screen && screen->gameObject()->activeInHierarchy();
    }

    // The logged events named `name`.
    std::vector<GameEvents::Record> Events(const std::string& name) const {
        std::vector<GameEvents::Record> found;
        for (const GameEvents::Record& record : events)
            if (record["event"] == name) found.push_back(record);
        return found;
    }
    // How often `clip` has started.
    size_t Plays(const std::string& clip) const {
        size_t count = 0;
        for (const engine::AudioRecord& record : recording->records())
            if (record.kind == engine::AudioRecord::Kind::Play && record.clip == clip) ++count;
        return count;
    }
    // Frames of 0.01 s, so that 0.2 s is exactly 20 frames.
    void Run(float seconds) { runtime->RunFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }
    static std::filesystem::path OutputFolder() {
        std::filesystem::path out =
            std::filesystem::path(BRAWLSAND_BINARY_DIR) / "test-output" / "ui";
        std::filesystem::create_directories(out);
        return out;
    }

    std::vector<GameEvents::Record> events;
};

}  // namespace game::test
