/*
 * Opens packages built in memory or written to a temporary folder and checks what can be looked up
 * and read from them. Lookups go by bare name and AssetType, never by path, and the bytes must
 * equal the sample files that went in. Other tests cover PhysicsFS mounts, which share one search
 * path for the process, and how OpenFile applies the caller's cipher.
 */
#include "engine/assets/asset_package.h"

#include <gtest/gtest.h>
#include <physfs.h>

#include "engine/assets/package_header.h"
#include "engine/core/log.h"
#include "tests/engine/assets/package_test_util.h"

namespace engine {
namespace {

using test::Bytes;

// Returns a reference into files, so the vector must outlive the result. A path that is not in the
// samples throws, which fails the test at once instead of comparing against nothing.
const tools::PackFile& FileAt(const std::vector<tools::PackFile>& files, std::string_view path) {
    for (const auto& f : files)
        if (f.path == path) return f;
    throw std::runtime_error("no sample file " + std::string(path));
}

TEST(AssetPackage, ReadsEveryTypeByName) {
    const auto files = test::SampleFiles();
    auto package = test::OpenOrFail(test::Pack(files));
    ASSERT_TRUE(package);

    struct Case {
        std::string name;
        AssetType type;
        std::string path;
    };
    const Case cases[] = {
        {"head_red", AssetType::Sprite, "sprites/fighters/head_red.png"},
        {"hit", AssetType::Audio, "sounds/hit.wav"},
        {"Soldier", AssetType::Template, "templates/fighters/Soldier.json"},
        {"Main", AssetType::Template, "scenes/Main.json"},
        {"catalogue", AssetType::Data, "catalogue.json"},
        {"EN", AssetType::Data, "lang/EN.json"},
    };
    // A name belongs to one type: the inner loop asks for it under the remaining types and expects
    // nothing. For example, "hit" reads as Audio, but not as Sprite, Template or Data.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(package->TypeOf(c.name), c.type);
        EXPECT_TRUE(package->Contains(c.name, c.type));
        auto bytes = package->ReadBytes(c.name, c.type);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, FileAt(files, c.path).data);
        for (AssetType other : kAllAssetTypes) {
            if (other == c.type) continue;
            EXPECT_FALSE(package->Contains(c.name, other));
            EXPECT_FALSE(package->ReadBytes(c.name, other));
        }
    }
    // The table has to list the whole sample set, so a file added to test::SampleFiles needs a row
    // here too.
    EXPECT_EQ(package->AssetCount(), std::size(cases));
    EXPECT_EQ(package->Names(AssetType::Template), (std::vector<std::string>{"Main", "Soldier"}));
    // Names come back in byte order, where capitals sort before small letters, so "EN" precedes
    // "catalogue".
    EXPECT_EQ(package->Names(AssetType::Data), (std::vector<std::string>{"EN", "catalogue"}));
}

TEST(AssetPackage, CompressesWhatDeflateShrinks) {
    const auto files = test::SampleFiles();
    // Adds up the raw input sizes. The package also carries its header and the zip records, so
    // staying under half of this sum needs real savings from compression.
    size_t plainSize = 0;
    for (const auto& f : files) plainSize += f.data.size();
    // The catalogue deflates to a fraction; the random sprite and sound are stored as they are.
    EXPECT_LT(test::Pack(files).size(), plainSize / 2);
}

TEST(AssetPackage, PathsAndUnsafeNamesAreNotFound) {
    auto package = test::OpenOrFail(test::Pack(test::SampleFiles()));
    ASSERT_TRUE(package);
    // The explicit length of 3 keeps the NUL inside the string. Built from the bare literal,
    // "EN\0" would shrink to "EN", which is a valid name, and the lookup would rightly succeed.
    const std::string names[] = {"../catalogue",
                                 "lang/EN",
                                 "/EN",
                                 "EN/",
                                 "..",
                                 "",
                                 std::string("EN\0", 3),
                                 std::string("E\0N", 3),
                                 "catalogue.json",
                                 "sprites/fighters/head_red.png",
                                 "..\\catalogue",
                                 "head_red/../catalogue"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(package->TypeOf(name));
        for (AssetType type : kAllAssetTypes) {
            EXPECT_FALSE(package->Contains(name, type));
            EXPECT_FALSE(package->ReadBytes(name, type));
        }
    }
}

TEST(AssetPackage, PackagesAreIndependentAndUnmountOnDestruction) {
    // Counts the mounted archives by walking the null-terminated list from PhysicsFS. The list is
    // allocated for the caller and has to be handed back with PHYSFS_freeList.
    auto searchPathSize = [] {
        char** list = PHYSFS_getSearchPath();
        size_t n = 0;
        while (list && list[n]) ++n;
        PHYSFS_freeList(list);
        return n;
    };
    auto first = test::OpenOrFail(test::Pack({{"catalogue.json", Bytes("first")}}));
    ASSERT_TRUE(first);
    // The baseline is measured, not assumed to be 1, so the test does not depend on what else is
    // mounted.
    const size_t withOne = searchPathSize();
    {
        auto second = test::OpenOrFail(test::Pack({{"catalogue.json", Bytes("second")}}));
        ASSERT_TRUE(second);
        EXPECT_EQ(searchPathSize(), withOne + 1);
        // Both packages hold catalogue.json and are mounted at the same time. A read that searched
        // the whole path without regard to the package would give both the same content.
        EXPECT_EQ(second->ReadBytes("catalogue", AssetType::Data), Bytes("second"));
        EXPECT_EQ(first->ReadBytes("catalogue", AssetType::Data), Bytes("first"));
    }
    // Leaving the block destroys the second package, which must take away its own mount and leave
    // the first one readable.
    EXPECT_EQ(searchPathSize(), withOne);
    EXPECT_EQ(first->ReadBytes("catalogue", AssetType::Data), Bytes("first"));
}

TEST(AssetPackage, EmptyPackageOpens) {
    auto package = test::OpenOrFail(test::Pack({}));
    ASSERT_TRUE(package);
    EXPECT_EQ(package->AssetCount(), 0u);
    EXPECT_FALSE(package->Contains("catalogue", AssetType::Data));
}

TEST(AssetPackage, EmptyAssetReadsAsNoBytes) {
    auto package = test::OpenOrFail(test::Pack({{"lang/blank.txt", {}}}));
    ASSERT_TRUE(package);
    auto bytes = package->ReadBytes("blank", AssetType::Data);
    // An empty asset is found and has zero bytes; a missing one gives no result at all. Callers
    // depend on that difference.
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->empty());
}

TEST(AssetPackage, OpenFileReadsAPackageFromDisk) {
    test::TempFolder folder("open_file");
    folder.Write("game.pak", test::Pack(test::SampleFiles()));
    std::string error;
    auto package = AssetPackage::OpenFile(folder.Path() / "game.pak", test::Cipher(), error);
    ASSERT_TRUE(package) << error;
    EXPECT_TRUE(package->Contains("head_red", AssetType::Sprite));

    EXPECT_FALSE(AssetPackage::OpenFile(folder.Path() / "missing.pak", test::Cipher(), error));
    // The error has to name the file that could not be opened.
    EXPECT_NE(error.find("missing.pak"), std::string::npos) << error;
}

// The engine holds no key: the caller's cipher checks the header on a copy, then deciphers the
// whole file once, in place.
TEST(AssetPackage, TheCallersCipherDeciphersTheFileOnce) {
    test::TempFolder folder("cipher_passes");
    const std::vector<uint8_t> sealed = test::Pack(test::SampleFiles());
    folder.Write("game.pak", sealed);
    std::vector<size_t> passes;
    const PackageCipher counting = [&passes](std::span<uint8_t> bytes) {
        // Records the length of each pass before deciphering, so the loop below can tell full
        // passes from header checks.
        passes.push_back(bytes.size());
        AssetCipher::Apply(bytes, test::kKey);
    };
    std::string error;
    auto package = AssetPackage::OpenFile(folder.Path() / "game.pak", counting, error);
    ASSERT_TRUE(package) << error;
    EXPECT_TRUE(package->Contains("head_red", AssetType::Sprite));
    size_t whole = 0;
    for (size_t length : passes) {
        // Sorts passes by length: one as long as the file is the full decipher, and any other must
        // be exactly a header long.
        if (length == sealed.size())
            ++whole;
        else
            EXPECT_EQ(length, PackageHeader::kSize) << "only header copies besides the one pass";
    }
    EXPECT_EQ(whole, 1u);

    // Another cipher is a wrong key, told apart from a foreign file.
    EXPECT_FALSE(
        AssetPackage::OpenFile(folder.Path() / "game.pak", test::Cipher({1, 2, 3, 4}), error));
    EXPECT_NE(error.find("wrong asset package key"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
