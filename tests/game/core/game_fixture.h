#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/store/localisation_store.h"
#include "engine/store/save_store.h"
#include "game/core/builtin_resources.h"
#include "game/core/game_const.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/main_scene.h"
#include "game/modules/all_components.h"
#include "publisher/mvz_native_interface.h"
#include "publisher/mvz_sdk_callback.h"
#include "publisher/mvz_sdk_manager.h"
#include "publisher/native_service_names.h"
#include "publisher/publisher_components.h"
#include "publisher/sim/sim_components.h"
#include "publisher/sim/sim_publisher_service.h"

namespace game::test {

// A headless game: the shipped catalogue, package and first scene, a real SQLite save store in a
// fresh temporary folder, the recording audio backend, and the simulated publisher service (which
// records every native call and answers from its own thread).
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
        InstallKit();
        // The shipped scene holds the screens: every type the game registers, as the app does.
        RegisterAllComponents();
        runtime = std::make_unique<engine::Runtime>();
    }

    void TearDown() override {
        Deliver();
        runtime.reset();
        GameSet::ResetInstance();
        UninstallKit();
        engine::Time::SetCurrent(nullptr);
        // The game's start hides development lines for the whole process: the engine's default
        // comes back for the next test.
        engine::DebugDraw::SetShown(true);
        CloseStore();
        BuiltinResources::SetFolder({});
        std::filesystem::remove_all(folder_);
    }

    static publisher::MVZSDKManager* Kit() { return publisher::MVZSDKManager::Instance(); }

    // A fresh kit as in a new process: service, bridge and callback slots.
    void InstallKit() {
        publisher::RegisterPublisherComponents();
        publisher::sim::RegisterPublisherSimComponents();
        publisher::MVZSDKCallback::ClearAll();
        publisher::MVZNativeInterface::SetInstance(nullptr);
        service = publisher::sim::SimPublisherService::Install(KitSettings());
    }
    void UninstallKit() {
        if (service) service->WaitIdle();
        publisher::MVZNativeInterface::SetInstance(nullptr);
        publisher::sim::SimPublisherService::Uninstall();
        publisher::MVZSDKCallback::ClearAll();
        service.reset();
    }
    virtual publisher::sim::SimSettings KitSettings() { return {}; }

    // Lets every callback the service has sent arrive on the main thread (the next frame).
    void Deliver() {
        if (service) service->WaitIdle();
        if (runtime) runtime->RunFrames(1);
    }
    size_t NativeCalls(std::string_view method) const { return service->CallsTo(method).size(); }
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

    // What a new process would see: a fresh registry, kit and runtime on the same save file.
    void NewProcess() {
        Deliver();
        runtime.reset();
        GameSet::ResetInstance();
        UninstallKit();
        InstallKit();
        CloseStore();
        OpenStore();
        runtime = std::make_unique<engine::Runtime>();
    }
    // A new process that starts the game.
    void Relaunch() {
        NewProcess();
        StartGame();
    }

    std::optional<nlohmann::json> StoredUserData() {
        return store->GetObject(GameConst::kUserDataKey);
    }

    std::shared_ptr<publisher::sim::SimPublisherService> service;
    std::unique_ptr<engine::SaveStore> store;
    std::unique_ptr<engine::Runtime> runtime;
    engine::RecordingAudioBackend* recording = nullptr;

private:
    std::filesystem::path folder_;
};

}  // namespace game::test
