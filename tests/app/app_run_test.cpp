#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/game_app.h"
#include "engine/assets/asset_package.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/save_store.h"
#include "engine/store/user_data_folder.h"
#include "game/core/builtin_resources.h"
#include "game/core/game_set.h"
#include "program_run.h"
#include "publisher/kit_texts.h"
#include "publisher/sim/sim_publisher_service.h"
#include "publisher/url_opener.h"
#include "tests/engine/render/driver_leak_pause.h"
#include "tests/engine/store/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using app::test::RunProgram;
using engine::test_support::TempFolder;

const fs::path kProgram = BRAWLSAND_APP_PROGRAM;

TEST(AppRunTest, BuiltProgramFindsTheAssetsTheBuildPutsBesideIt) {
    TempFolder data;
    auto run = RunProgram(kProgram, {"--headless", "--frames", "2", "--data-dir", data.Path()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ran 2 frames headless"), std::string::npos) << run.output;
}

// The main scene's images name their sprites, which come from the package as the scene is built.
TEST(AppRunTest, MainSceneFindsTheSpritesItsImagesName) {
    TempFolder data;
    auto run = RunProgram(kProgram, {"--headless", "--frames", "2", "--data-dir", data.Path()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("not found"), std::string::npos) << run.output;
}

// A copy of the program elsewhere reads only the assets beside it, never the build's.
TEST(AppRunTest, CopiedProgramWithoutAssetsStopsNamingWhereItLooked) {
    TempFolder folder;
    const fs::path bin = folder / "bin";
    fs::create_directories(bin);
    const fs::path copy = bin / "brawlsand";
    fs::copy_file(kProgram, copy);
    auto run = RunProgram(copy, {"--headless", "--frames", "2", "--data-dir", folder / "data"});
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("ran 2 frames"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find((bin / "assets").string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find((folder / "assets").string()), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(BRAWLSAND_BINARY_DIR), std::string::npos) << run.output;
}

int StoredLoginCount(const fs::path& dataFolder) {
    std::string error;
    auto store = engine::SaveStore::Open(dataFolder / engine::SaveStore::kDefaultFileName, &error);
    if (!store) {
        ADD_FAILURE() << error;
        return -1;
    }
    return store->GetInt(publisher::KitTexts::kLoginCountKey, 0);
}

// The kit's demo screen keeps its counters where the game keeps its saves, so they survive a
// restart.
TEST(AppRunTest, KitDemoCountsLoginsInTheGameSaveStoreAcrossRestarts) {
    TempFolder data;
    const std::vector<std::string> args = {"--headless", "--scene",    "kit-demo", "--frames",
                                           "3",          "--data-dir", data.Path()};
    for (int login = 1; login <= 2; ++login) {
        SCOPED_TRACE(login);
        auto run = RunProgram(kProgram, args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(StoredLoginCount(data.Path()), login);
    }
}

// A scene name the package does not hold stops the program, naming it.
TEST(AppRunTest, UnknownSceneNameStopsNamingTheScene) {
    TempFolder data;
    auto run = RunProgram(kProgram, {"--headless", "--scene", "No_Such_Scene", "--frames", "2",
                                     "--data-dir", data.Path()});
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("no scene named 'No_Such_Scene' in the asset package"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("ran 2 frames"), std::string::npos) << run.output;
}

// The app in this process, as main() runs it, on the shipped assets of the build.
class InProcessAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::BuiltinResources::SetFolder(fs::path(BRAWLSAND_BINARY_DIR) / "assets");
    }
    void TearDown() override {
        game::BuiltinResources::SetFolder({});
        engine::SetUserDataFolderOverride({});
    }

    // A run of `frames` frames of `scene` (the game's when empty) with its data in `dataDir`.
    static app::AppOptions Options(const std::string& scene, int frames, const fs::path& dataDir,
                                   bool headless = true) {
        app::AppOptions options;
        options.headless = headless;
        options.scene = scene;
        options.frames = frames;
        options.dataDir = dataDir;
        return options;
    }
};

// At exit the simulated service (with its thread) and the bridge that holds it are gone before
// main returns, so no callback still on its way can reach the dispatcher's queues or the log
// after they are destroyed.
TEST_F(InProcessAppTest, KitServiceAndBridgeAreReleasedAtExitWithCallbacksInFlight) {
    using publisher::sim::SimPublisherService;
    TempFolder data;
    // The game's scene and the kit's demo scene both start the kit.
    for (const char* scene : {"kit-demo", ""}) {
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(std::string(scene) + " round " + std::to_string(round));
            std::weak_ptr<SimPublisherService> seen;
            engine::LogCapture capture;
            {
                app::GameApp game(Options(scene, 20, data.Path()));
                // Focus changes keep the service's thread calling back into the kit while it runs.
                std::atomic<bool> stop = false;
                std::thread focus([&] {
                    bool focused = false;
                    while (!stop.load()) {
                        if (auto service = SimPublisherService::Installed()) {
                            for (int i = 0; i < 20; ++i)
                                service->SetWindowFocus(focused = !focused);
                        }
                        std::this_thread::yield();
                    }
                });
                EXPECT_EQ(game.Run(), 0);
                stop = true;
                focus.join();
                std::shared_ptr<SimPublisherService> service = SimPublisherService::Installed();
                ASSERT_TRUE(service);
                // The kit started, so the focus changes did reach it.
                ASSERT_TRUE(service->HasListener(publisher::sim::SimListener::Init));
                seen = service;
                // A burst still on its way when the app shuts down.
                for (int i = 0; i < 200; ++i) service->SetWindowFocus(i % 2 == 0);
            }
            EXPECT_TRUE(seen.expired());
            EXPECT_FALSE(SimPublisherService::Installed());
            // Nothing at shut-down reached for the bridge again.
            EXPECT_FALSE(capture.Contains("native services unavailable"));
            // The next round is a new process for the game's registry as well.
            game::GameSet::ResetInstance();
        }
    }
}

// Every run starts the battle's random source from the same seed, given or not, whatever drew from
// it before, so runs repeat.
TEST_F(InProcessAppTest, RandomSourceStartsFromTheSeedOrAFixedDefault) {
    TempFolder data;
    // What the source yields after a short run, started from a disturbed state.
    auto afterRun = [&](std::optional<unsigned> seed, uint32_t disturbance) {
        engine::Random::Global().SetSeed(disturbance);
        app::AppOptions options = Options("", 3, data.Path());
        options.seed = seed;
        game::GameSet::ResetInstance();
        uint32_t next = 0;
        {
            app::GameApp game(options);
            EXPECT_EQ(game.Run(), 0);
            next = engine::Random::Global().NextUInt();
        }
        game::GameSet::ResetInstance();
        return next;
    };
    const uint32_t unseeded = afterRun(std::nullopt, 1);
    EXPECT_EQ(afterRun(std::nullopt, 2), unseeded) << "the default seed is fixed";
    EXPECT_EQ(afterRun(app::kDefaultSeed, 3), unseeded);
    const uint32_t seeded = afterRun(7u, 4);
    EXPECT_EQ(afterRun(7u, 5), seeded);
    EXPECT_NE(seeded, unseeded);
}

// A scene other than the game's comes from the game's own package, through its one cache: the app
// opens no package of its own.
TEST_F(InProcessAppTest, OtherScenesComeFromTheGamesPackage) {
    TempFolder data;
    game::GameSet::ResetInstance();
    {
        app::GameApp game(Options("kit-demo", 2, data.Path()));
        ASSERT_EQ(game.Run(), 0);
        const auto& package = game::GameSet::instance().assetPackage;
        ASSERT_TRUE(package);
        const engine::AssetCache::Slot* scene = package->Cache().Find("kit-demo");
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->asset);
        EXPECT_NE(game.runtime().scene().Find("KitDemo"), nullptr);
    }
    game::GameSet::ResetInstance();
}

// Only a window opens pages in the browser; a headless run keeps the kit's logging default, and
// the opener goes with the app. (The opener is never called here: it would start a browser.)
TEST_F(InProcessAppTest, BrowserOpenerIsSetInWindowModeOnly) {
    TempFolder data;
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        {
            // The window closes before leak tracking resumes.
            std::optional<engine::test_support::DriverLeakPause> driverLeaks;
            if (!headless) driverLeaks.emplace();
            app::GameApp game(Options("kit-demo", 2, data.Path(), headless));
            ASSERT_EQ(game.Run(), 0);
            publisher::UrlOpener::Handler opener = publisher::UrlOpener::SetHandler({});
            EXPECT_EQ(static_cast<bool>(opener), !headless);
            publisher::UrlOpener::SetHandler(std::move(opener));
        }
        EXPECT_FALSE(publisher::UrlOpener::SetHandler({}));
    }
}

}  // namespace
