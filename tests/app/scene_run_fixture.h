#pragma once

#include <gtest/gtest.h>

#include <filesystem>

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

    engine::test_support::TempFolder data;
};

}  // namespace app::test
