#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/store/save_store.h"
#include "program_run.h"
#include "publisher/kit_texts.h"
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

}  // namespace
