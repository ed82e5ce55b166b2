#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/resource_manager.h"
#include "game/fighters/people.h"
#include "game/ui/game_over_ui.h"
#include "game/ui/game_ui.h"
#include "game/ui/main_page_ui.h"
#include "tests/game/core/game_fixture.h"
#include "tests/ragdoll/offscreen.h"

namespace game::test {

// The headless game on the shipped main scene with its real screens, the event log kept for the
// test to read, and the screens' pictures written to the test output folder.
class ScreensFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameEvents::SetSink([this](const GameEvents::Record& record) { events.push_back(record); });
    }
    void TearDown() override {
        GameEvents::SetSink({});
        GameFixture::TearDown();
    }

    // A returning player (the tutorial is behind them) who has cleared the levels up to
    // `passLevelIndex`: the scene starts on the main page.
    void StartReturning(int passLevelIndex = -1) {
        UserData saved;
        saved.isFirstPlay = false;
        saved.passLevelIndex = passLevelIndex;
        ASSERT_TRUE(store->SetObject(GameConst::kUserDataKey, saved.ToJson()));
        StartGame();
        ASSERT_NE(Set().gameManager.get(), nullptr);
        ASSERT_NE(Game(), nullptr) << "the scene binds GameManager.gameUI to the GameUI";
    }

    engine::Scene& Scene() { return runtime->scene(); }
    GameManager& Manager() { return *Set().gameManager; }
    // The screen component `T` of the scene object at `path`, or null.
    template <class T>
    T* Screen(const char* path) {
        engine::GameObject* object = Scene().Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The in-game screen the game itself reaches: the one GameManager.gameUI binds.
    GameUI* Game() {
        GameManager* manager = Set().gameManager.get();
        return manager ? dynamic_cast<GameUI*>(manager->gameUI.get()) : nullptr;
    }
    MainPageUI* Page() { return Screen<MainPageUI>("Canvas/MainPageUI"); }
    GameOverUI* Over() { return Screen<GameOverUI>("Canvas/GameOverUI"); }

    // The logged events named `name`.
    std::vector<GameEvents::Record> Events(const std::string& name) const {
        std::vector<GameEvents::Record> found;
        for (const GameEvents::Record& record : events)
            if (record.value("event", "") == name) found.push_back(record);
        return found;
    }
    // The template names of the units a level places for the Enemy side, sorted: its enemies and
    // those of its preset fighters and creatures whose templates the package has.
    std::vector<std::string> LevelUnitNames(const LevelConfig& level) {
        const Matter& m = *Set().matter;
        std::vector<std::string> names;
        for (const EnemyConfig& enemy : level.allEnemy)
            if (const PeopleConfig* record = m.GetPeople(enemy.PeopleID))
                names.push_back(record->enemyPeople_Url);
        for (const ObjConfig& obj : level.allObj) {
            const PeopleConfig* people =
                obj.kind == ChooseKind::People ? m.GetPeople(obj.id) : nullptr;
            const AnimalConfig* animal =
                obj.kind == ChooseKind::Animal ? m.GetAnimal(obj.id) : nullptr;
            const std::string* name = people   ? &people->enemyPeople_Url
                                      : animal ? &animal->Animal_Url
                                               : nullptr;
            if (name && ResourceManager::Instance()->LoadRes<engine::Template>(*name))
                names.push_back(*name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // The template names of the units under the Enemy holder that are not going, sorted.
    std::vector<std::string> EnemyUnitNames() {
        std::vector<std::string> names;
        for (engine::Transform* child : Game()->enemyNode->children())
            if (child->GetComponent<People>() && !child->gameObject()->IsBeingDestroyed())
                names.push_back(child->gameObject()->name());
        std::sort(names.begin(), names.end());
        return names;
    }

    // How often `clip` has started.
    size_t Plays(const std::string& clip) const {
        size_t count = 0;
        for (const engine::AudioRecord& record : recording->records())
            if (record.kind == engine::AudioRecord::Kind::Play && record.clip == clip) ++count;
        return count;
    }

    // Draws the scene offscreen at `width` x `height`, only for the frames that take a picture.
    void OpenWindow(int width = 1280, int height = 720) {
        std::string error;
        ASSERT_TRUE(ragdoll::test::OpenOffscreen(Scene(), width, height, &error)) << error;
        ragdoll::test::DrawOnlyForScreenshots(Scene());
    }
    // Writes the scene's picture as `name`.png to the test output folder (the next frame writes
    // a queued picture).
    void Screenshot(const std::string& name) {
        const std::filesystem::path folder =
            std::filesystem::path(BRAWLSAND_BINARY_DIR) / "test-output" / "ui";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (name + ".png")).string();
        std::string error;
        ASSERT_TRUE(ragdoll::test::Screenshot(Scene(), path, &error)) << error;
        runtime->RunFrames(1);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }

    std::vector<GameEvents::Record> events;
};

}  // namespace game::test
