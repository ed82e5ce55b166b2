/*
 * Checks how scenes are loaded from the asset package and what is reported when the package or a
 * scene is not there. The fixture points the resource folder at the built assets; the last two
 * tests redirect it to folders of their own under the temporary save folder, which is removed
 * after the test. Failures are read from the error text of the call or, when loading goes on
 * regardless, from the captured log.
 */
#include "game/core/main_scene.h"

#include <filesystem>

#include "engine/assets/asset_package.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "game/core/builtin_resources.h"
#include "game/core/game_const.h"
#include "game/core/resource_manager.h"
#include "game_fixture.h"

namespace game::test {
namespace {

using MainSceneTest = GameFixture;

// Another scene of the package comes through the game's package and ResourceManager: the package
// is opened as start-up opens it, and the scene sits in its one cache.
TEST_F(MainSceneTest, PackageScenesLoadThroughTheGamesPackage) {
    // Nothing has opened the package yet, so the load below has to open it itself.
    ASSERT_FALSE(Set().assetPackage);
    std::string error;
    ASSERT_TRUE(LoadPackageScene(runtime->scene(), "kit-demo", &error)) << error;
    ASSERT_TRUE(Set().assetPackage);
    const engine::AssetCache::Slot* cached = Set().assetPackage->Cache().Find("kit-demo");
    ASSERT_NE(cached, nullptr);
    // Equal pointers show that both routes share one cached template instead of parsing the scene
    // twice.
    EXPECT_EQ(cached->asset, ResourceManager::Instance()->LoadRes<engine::Template>("kit-demo"));
    EXPECT_NE(runtime->scene().Find("KitDemo"), nullptr);
    // The object must also survive the first frame, in which the loaded scene starts.
    runtime->RunFrames(1);
    EXPECT_NE(runtime->scene().Find("KitDemo"), nullptr);
}

TEST_F(MainSceneTest, PackageSceneErrorsSayWhatIsMissing) {
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"No_Such_Scene", "no scene named 'No_Such_Scene' in the asset package"},
        {"Icon_Knife", "no scene named 'Icon_Knife' in the asset package"},
        {"../scenes/kit-demo", "no scene named '../scenes/kit-demo' in the asset package"},
        {"", "no scene named '' in the asset package"},
    };
    // The path-like name and the empty name must fail just as an unknown name does, with the name
    // quoted as given.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        std::string error;
        EXPECT_FALSE(LoadPackageScene(runtime->scene(), c.name, &error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    EXPECT_EQ(runtime->scene().Find("KitDemo"), nullptr);
}

TEST_F(MainSceneTest, PackageSceneWithoutThePackageNamesTheFile) {
    // This folder is never created, so the package file cannot be found in it.
    BuiltinResources::SetFolder(StoreFile().parent_path() / "empty");
    engine::LogCapture log;
    std::string error;
    EXPECT_FALSE(LoadPackageScene(runtime->scene(), "kit-demo", &error));
    EXPECT_NE(error.find("cannot open the asset package"), std::string::npos) << error;
    EXPECT_NE(error.find("brawlsand.pak"), std::string::npos) << error;
    // A failed attempt must not leave a half-opened package behind.
    EXPECT_FALSE(Set().assetPackage);
}

// The main scene loads without the package, with its sprites missing, and the log says why the
// package could not be opened.
TEST_F(MainSceneTest, MainSceneWithoutThePackageLogsWhy) {
    const std::filesystem::path folder = StoreFile().parent_path() / "no-package";
    std::filesystem::create_directories(folder);
    const std::filesystem::path assets = std::filesystem::path(BRAWLSAND_BINARY_DIR) / "assets";
    // Only the main scene is copied, so the scene file is found while the package beside it is
    // missing.
    std::filesystem::copy_file(assets / GameConst::kMainSceneResource,
                               folder / GameConst::kMainSceneResource);
    BuiltinResources::SetFolder(folder);
    engine::LogCapture log;
    std::string error;
    EXPECT_TRUE(LoadMainScene(runtime->scene(), &error)) << error;
    EXPECT_FALSE(Set().assetPackage);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "main scene: cannot open the asset package"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "brawlsand.pak"));
}

}  // namespace
}  // namespace game::test
