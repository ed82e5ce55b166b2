#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app_options.h"
#include "engine/store/user_data_folder.h"
#include "game/core/builtin_resources.h"
#include "game/core/game_set.h"
#include "tests/engine/store/temp_folder.h"

namespace app::test {

// Plays a packaged scene in-process: the built assets are the game's resources, each test starts
// with a fresh game registry, and `data` is a scratch folder for scripts and user data. `Base` is
// the GoogleTest base (a parameterised one for runs over several inputs).
template <class Base = ::testing::Test>
class SceneRunFixture : public Base {
protected:
    void SetUp() override {
        game::BuiltinResources::SetFolder(std::filesystem::path(BRAWLSAND_BINARY_DIR) / "assets");
        game::GameSet::ResetInstance();
    }
    void TearDown() override {
        game::BuiltinResources::SetFolder({});
        engine::SetUserDataFolderOverride({});
        game::GameSet::ResetInstance();
    }

    // A headless run of the packaged `scene` on 0.02 s frames, playing `script` (written to
    // data/run.script), stopping after `seconds`, its last frame shot to `shot`; user data in
    // data/data.
    AppOptions HeadlessRun(const std::string& scene, const std::string& script, double seconds,
                           const std::filesystem::path& shot) {
        const std::filesystem::path file = data / "run.script";
        std::ofstream(file) << script;
        AppOptions options;
        options.headless = true;
        options.scene = scene;
        options.fixedDt = 0.02f;
        options.seconds = seconds;
        options.dataDir = (data / "data").string();
        options.scriptFile = file.string();
        options.screenshotFile = shot.string();
        return options;
    }

    engine::test_support::TempFolder data;
};

}  // namespace app::test
