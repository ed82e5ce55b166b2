#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/store/localisation_store.h"
#include "engine/store/save_store.h"
#include "game/core/builtin_resources.h"
#include "game/core/game_const.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/main_scene.h"

namespace game::test {

// A headless game: the shipped catalogue, package and first scene, a real SQLite save store in a
// fresh temporary folder, the recording audio backend, and the kit facade's call record.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("brawlsand_game_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
        OpenStore();
        BuiltinResources::SetFolder(std::filesystem::path(BRAWLSAND_BINARY_DIR) / "assets");
        recording = &engine::AudioSystem::UseRecording();
        GameSet::ResetInstance();
        *Kit() = publisher::MVZSDKManager();
        runtime = std::make_unique<engine::Runtime>();
    }

    void TearDown() override {
        runtime.reset();
        GameSet::ResetInstance();
        *Kit() = publisher::MVZSDKManager();
        engine::Time::SetCurrent(nullptr);
        CloseStore();
        BuiltinResources::SetFolder({});
        std::filesystem::remove_all(folder_);
    }

    static publisher::MVZSDKManager* Kit() { return publisher::MVZSDKManager::Instance(); }
    static GameSet& Set() { return GameSet::instance(); }
    std::filesystem::path StoreFile() const { return folder_ / "save.sqlite"; }

    void OpenStore() {
        store = engine::SaveStore::Open(StoreFile());
        ASSERT_TRUE(store);
        engine::SaveStore::SetCurrent(store.get());
    }
    void CloseStore() {
        engine::SaveStore::SetCurrent(nullptr);
        store.reset();
    }

    // Loads the first scene and runs its first frame (the scene start).
    void StartGame() {
        std::string error;
        ASSERT_TRUE(LoadMainScene(runtime->scene(), &error)) << error;
        ASSERT_TRUE(Set().isConfigured);
        runtime->RunFrames(1);
    }

    // What a new process would see: a fresh registry and scene on the same save file.
    void Relaunch() {
        runtime.reset();
        GameSet::ResetInstance();
        *Kit() = publisher::MVZSDKManager();
        CloseStore();
        OpenStore();
        runtime = std::make_unique<engine::Runtime>();
        StartGame();
    }

    std::optional<nlohmann::json> StoredUserData() {
        return store->GetObject(GameConst::kUserDataKey);
    }

    std::unique_ptr<engine::SaveStore> store;
    std::unique_ptr<engine::Runtime> runtime;
    engine::RecordingAudioBackend* recording = nullptr;

private:
    std::filesystem::path folder_;
};

}  // namespace game::test
