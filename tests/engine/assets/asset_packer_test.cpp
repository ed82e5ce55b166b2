/*
 * Tests the packing side: a folder or a list of files goes through tools::AssetPacker and comes
 * out as a sealed package or an error text. Equal input must give equal bytes, whatever the
 * creation order, file times or list order. Further tests cover which files are left out and which
 * names are refused, and the last one compares the package made by the build with its source
 * folder.
 */
#include "tools/asset_packer/asset_packer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/asset_package.h"
#include "tests/engine/assets/package_test_util.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// A failure is recorded here with the packer's error, and the caller gets an empty vector, so the
// test carries on instead of dereferencing a missing result.
std::vector<uint8_t> PackFolder(const fs::path& root) {
    std::string error;
    auto bytes = tools::AssetPacker::PackFolder(root, test::kKey, error);
    EXPECT_TRUE(bytes) << error;
    return bytes ? *bytes : std::vector<uint8_t>{};
}

TEST(AssetPacker, OutputIsDeterministic) {
    const auto files = test::SampleFiles();
    test::TempFolder forward("forward");
    test::TempFolder backward("backward");
    for (const auto& f : files) forward.Write(f.path, f.data);
    // Other creation order and other file times: the package must not notice.
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        backward.Write(it->path, it->data);
        fs::last_write_time(backward.Path() / it->path,
                            fs::file_time_type::clock::now() - std::chrono::hours(48));
    }
    const auto first = PackFolder(forward.Path());
    // Two failed runs would both be empty and compare equal, so the reference must hold bytes
    // first.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(PackFolder(forward.Path()), first);
    EXPECT_EQ(PackFolder(backward.Path()), first);

    // Swapping the ends of the list shows that Pack does not depend on its order. Comparing with
    // first also shows that packing from memory and from a folder give the same file.
    auto shuffled = files;
    std::swap(shuffled.front(), shuffled.back());
    EXPECT_EQ(test::Pack(shuffled), first);
}

TEST(AssetPacker, PacksNestedFilesAndLeavesOutHiddenFilesNotesAndScripts) {
    test::TempFolder folder("layout");
    folder.Write("sprites/fighters/arms/arm_left.png", Bytes("png"));
    folder.Write("catalogue.json", Bytes("{}"));
    folder.Write("README.md", Bytes("# notes"));
    folder.Write(".DS_Store", Bytes("junk"));
    // This copy would clash with the real catalogue.json on the name "catalogue", so entering
    // hidden folders would break the pack, not just enlarge it.
    folder.Write(".cache/catalogue.json", Bytes("stale"));
    folder.Write("sounds/.hidden.wav", Bytes("junk"));
    folder.Write("scripts/demo.script", Bytes("wait 1"));

    auto package = test::OpenOrFail(PackFolder(folder.Path()));
    ASSERT_TRUE(package);
    // Seven files are written and two remain: the nested sprite and the catalogue.
    EXPECT_EQ(package->AssetCount(), 2u);
    EXPECT_EQ(package->ReadBytes("arm_left", AssetType::Sprite), Bytes("png"));
    EXPECT_EQ(package->ReadBytes("catalogue", AssetType::Data), Bytes("{}"));
}

TEST(AssetPacker, RejectsNamesTheGameCannotUse) {
    struct Case {
        std::vector<tools::PackFile> files;
        const char* message;
    };
    // Names are unique over the whole package, regardless of type, folder and extension:
    // sprites/knife.png and templates/knife.json both reduce to "knife". The other rows hold paths
    // that must be refused as they stand, not repaired.
    const Case cases[] = {
        {{{"sprites/knife.png", Bytes("a")}, {"templates/knife.json", Bytes("b")}},
         "duplicate asset name 'knife': sprites/knife.png and templates/knife.json"},
        {{{"sounds/hit.wav", Bytes("a")}, {"sounds/more/hit.ogg", Bytes("b")}},
         "duplicate asset name 'hit'"},
        {{{"sprites/bad..name.png", Bytes("a")}}, "unusable asset path 'sprites/bad..name.png'"},
        {{{"sprites/a\\b.png", Bytes("a")}}, "unusable asset path"},
        {{{"sprites/./a.png", Bytes("a")}}, "unusable asset path"},
        {{{"sprites/a\x01.png", Bytes("a")}}, "unusable asset path"},
        {{{"/sprites/a.png", Bytes("a")}}, "unusable asset path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::string error;
        EXPECT_FALSE(tools::AssetPacker::Pack(c.files, test::kKey, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(AssetPacker, MissingFolderIsAnError) {
    std::string error;
    EXPECT_FALSE(tools::AssetPacker::PackFolder("/nonexistent/assets", test::kKey, error));
    EXPECT_NE(error.find("does not exist or is not a folder"), std::string::npos) << error;
}

// The package the build makes from assets/ opens with the game's key and holds every packable
// source file under its name, byte for byte.
TEST(AssetPacker, BuiltPackageMatchesTheAssetFolder) {
    const fs::path built = fs::path(BRAWLSAND_BINARY_DIR) / "assets" / "brawlsand.pak";
    // A tree where the package has not been built yet skips the test instead of failing it.
    if (!fs::exists(built)) GTEST_SKIP() << built << " is not built";
    std::string error;
    auto package =
        AssetPackage::OpenFile(built, AssetCipher::WithKey(tools::AssetPacker::BuildKey()), error);
    ASSERT_TRUE(package) << error;
    auto sources = tools::AssetPacker::Collect(fs::path(BRAWLSAND_SOURCE_DIR) / "assets", error);
    ASSERT_TRUE(sources) << error;
    // Equal counts catch entries in the package that have no source file; the loop below catches
    // sources that are missing or differ.
    EXPECT_EQ(package->AssetCount(), sources->size());
    for (const auto& file : *sources) {
        SCOPED_TRACE(file.path);
        // Name and type are derived from the path by the engine's own functions, so this looks a
        // file up the way the package indexes it.
        const std::string name(AssetNameForPath(file.path));
        EXPECT_EQ(package->ReadBytes(name, AssetTypeForPath(file.path)), file.data);
    }
}

}  // namespace
}  // namespace engine
