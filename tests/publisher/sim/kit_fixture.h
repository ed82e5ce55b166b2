#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "publisher/kit_texts.h"
#include "publisher/memory_prefs.h"
#include "publisher/mvz_native_interface.h"
#include "publisher/mvz_prefs.h"
#include "publisher/mvz_sdk_callback.h"
#include "publisher/mvz_sdk_manager.h"
#include "publisher/publisher_components.h"
#include "publisher/sim/sim_components.h"
#include "publisher/sim/sim_publisher_service.h"
#include "publisher/static_other_config.h"

namespace publisher::testing {

// A headless scene with the simulated publisher service installed, a fresh bridge and save store,
// and empty callback slots; everything is put back afterwards.
class KitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPublisherComponents();
        sim::RegisterPublisherSimComponents();
        MVZPrefs::SetCurrent(&prefs);
        MVZSDKCallback::ClearAll();
        MVZNativeInterface::SetInstance(nullptr);
        StaticOtherConfig::logEnabled = true;
        service = sim::SimPublisherService::Install(Settings());
        runtime = std::make_unique<engine::Runtime>();
    }

    void TearDown() override {
        service->WaitIdle();
        // Runs what the last callbacks queued, so nothing reaches the next test.
        runtime->RunFrames(1);
        runtime.reset();
        MVZNativeInterface::SetInstance(nullptr);
        sim::SimPublisherService::Uninstall();
        MVZSDKCallback::ClearAll();
        MVZPrefs::SetCurrent(nullptr);
        StaticOtherConfig::logEnabled = true;
        StaticOtherConfig::reviewLevelFirstLogin = -1;
        StaticOtherConfig::reviewLevelLaterLogin = -1;
    }

    // The settings the service starts with.
    virtual sim::SimSettings Settings() { return {}; }

    MVZSDKManager& Kit() { return *MVZSDKManager::Instance(); }

    // Starts the kit and delivers the init result.
    void StartKit() {
        Kit().InitSDK([] {});
        Deliver();
    }

    // Lets every callback the service has sent arrive, then runs one frame to drain the queue.
    void Deliver() {
        service->WaitIdle();
        runtime->RunFrames(1);
    }

    // A brand-new process as far as the facade is concerned: a new scene, so a new facade
    // instance; the save store lives on.
    void RestartProcess() {
        service->WaitIdle();
        runtime->RunFrames(1);
        runtime = std::make_unique<engine::Runtime>();
    }

    MemoryPrefs prefs;
    std::shared_ptr<sim::SimPublisherService> service;
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace publisher::testing
