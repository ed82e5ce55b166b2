/*
 * Checks how AssetPackage::OpenFile turns down paths and files it must not load, and that the
 * error gives both the path and the reason. The tests pack sample assets in memory with the shared
 * helpers, write the result or a damaged variant into a temporary folder and open it from there.
 * The cases go from paths that are no regular file, through 2 GiB files judged by their header, to
 * files whose size disagrees with the header. An intact package is opened at the end, which rules
 * out a reader that refuses everything.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/asset_package.h"
#include "engine/assets/package_header.h"
#include "engine/core/log.h"
#include "tests/engine/assets/package_test_util.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kTwoGiB = uint64_t(2) << 30;

// Bytes this process has read through system calls so far (the kernel's count in /proc/self/io):
// shows whether opening a file read its body or stopped at the header.
uint64_t BytesReadSoFar() {
    // The file is a run of "name: number" pairs, so taking a word and a number at a time walks it
    // up to the rchar entry. Reading it counts towards rchar as well, so two calls differ slightly
    // even when nothing else is read in between.
    std::ifstream io("/proc/self/io");
    std::string field;
    uint64_t value = 0;
    while (io >> field >> value)
        if (field == "rchar:") return value;
    // ADD_FAILURE marks the test as failed without returning, which a function with a return value
    // needs; the 0 only lets the caller carry on.
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(PackageFile, APathThatIsNotARegularFileIsRefusedByName) {
    test::TempFolder folder("not_regular");
    const fs::path fifo = folder.Path() / "fifo.pak";
    // Opening a FIFO for reading normally blocks until a writer appears, so a plain open before
    // the type check would hang this test rather than fail it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path toDevice = folder.Path() / "zero.pak";
    fs::create_symlink("/dev/zero", toDevice);
    const fs::path toFolder = folder.Path() / "folder.pak";
    fs::create_directory_symlink(folder.Path(), toFolder);

    struct Case {
        const char* kind;
        fs::path path;
        const char* message;
    };
    // /dev/zero never reaches an end and /dev/null ends at once, so the type has to be judged
    // before any content. Links are judged by what they lead to.
    const Case cases[] = {
        {"a folder", folder.Path(), "is not a regular file (a folder)"},
        {"the temporary folder", fs::temp_directory_path(), "is not a regular file (a folder)"},
        {"a link to a folder", toFolder, "is not a regular file (a folder)"},
        {"an endless device", "/dev/zero", "is not a regular file (a device)"},
        {"an empty device", "/dev/null", "is not a regular file (a device)"},
        {"a link to a device", toDevice, "is not a regular file (a device)"},
        {"a FIFO without a writer", fifo, "is not a regular file (a FIFO)"},
        {"nothing", folder.Path() / "missing.pak", "cannot open asset package"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::string error;
        EXPECT_FALSE(AssetPackage::OpenFile(c.path, test::Cipher(), error));
        // For a link this is the path the caller passed: zero.pak has to be named, not its target
        // /dev/zero.
        EXPECT_TRUE(Has(error, c.path.string())) << error;
        EXPECT_TRUE(Has(error, c.message)) << error;
    }
}

// A 2 GiB file (sparse: no disk is used) is judged by its header alone; none of its body is read.
TEST(PackageFile, AHugeFileIsRefusedFromItsHeaderWithoutReadingIt) {
    test::TempFolder folder("huge");
    const std::vector<uint8_t> sealed = test::Pack(test::SampleFiles());
    const uint64_t payload = sealed.size() - PackageHeader::kSize;
    // A real header announcing the whole 2 GiB.
    std::vector<uint8_t> fullLength(sealed.begin(), sealed.begin() + PackageHeader::kSize);
    // Applying the cipher twice with the same key gives back the input, so this call uncovers the
    // plain header for patching and the second one seals it again. Without the second, the reader
    // would decode scrambled fields.
    AssetCipher::Apply(fullLength, test::kKey);
    const uint64_t announced = kTwoGiB - PackageHeader::kSize;
    // The payload length takes 8 bytes from offset 16, least significant byte first. It becomes
    // 2147483648 - 24 = 2147483624, which agrees with the file's size, so only the check for too
    // large a payload can refuse this case.
    for (int i = 0; i < 8; ++i) fullLength[16 + i] = static_cast<uint8_t>(announced >> (8 * i));
    AssetCipher::Apply(fullLength, test::kKey);

    struct Case {
        const char* what;
        std::vector<uint8_t> head;
        std::string message;
    };
    const Case cases[] = {
        {"garbage header", test::RandomBytes(PackageHeader::kSize, 7),
         "not an asset package: bad magic"},
        {"a real package's header",
         std::vector<uint8_t>(sealed.begin(), sealed.begin() + PackageHeader::kSize),
         Str("has ", kTwoGiB - PackageHeader::kSize - payload,
             " unexpected bytes after its payload of ", payload, " bytes")},
        {"a header announcing the whole file", fullLength,
         Str("announces ", announced, " payload bytes, more than")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("huge.pak", c.head);
        const fs::path file = folder.Path() / "huge.pak";
        // Write replaces the file, so each round grows again from the bare header; the added range
        // reads as zeros.
        fs::resize_file(file, kTwoGiB);
        std::string error;
        const uint64_t before = BytesReadSoFar();
        EXPECT_FALSE(AssetPackage::OpenFile(file, test::Cipher(), error));
        // 1 MiB leaves room for the header, stream buffers and /proc/self/io itself, yet is 2048
        // times less than the file holds.
        EXPECT_LT(BytesReadSoFar() - before, uint64_t(1) << 20) << "the body was read";
        EXPECT_TRUE(Has(error, file.string())) << error;
        EXPECT_TRUE(Has(error, c.message)) << error;
    }
}

TEST(PackageFile, AFileLongerOrShorterThanItsHeaderSaysIsRefusedWithBothSizes) {
    test::TempFolder folder("resized");
    const std::vector<uint8_t> sealed = test::Pack(test::SampleFiles());
    // The expected messages are computed from this size because it depends on how far the samples
    // compress.
    const size_t payload = sealed.size() - PackageHeader::kSize;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string message;
    };
    std::vector<Case> cases;
    {
        auto longer = sealed;
        longer.insert(longer.end(), 7, 0x20);
        cases.push_back({"bytes appended", longer,
                         Str("has 7 unexpected bytes after its payload of ", payload,
                             " bytes, the file holds ", payload + 7)});
        auto shorter = sealed;
        // The cut stays within the payload, since the samples include more than 5,000 random bytes
        // that hardly compress. The header is intact and still announces the full length.
        shorter.resize(sealed.size() - 100);
        cases.push_back({"bytes cut off", shorter,
                         Str("the header announces ", payload, " payload bytes, the file holds ",
                             payload - 100)});
        auto headerOnly = sealed;
        headerOnly.resize(PackageHeader::kSize);
        cases.push_back(
            {"the header alone", headerOnly,
             Str("the header announces ", payload, " payload bytes, the file holds 0")});
        auto cutHeader = sealed;
        // Ten bytes end before the length field at offset 16, so there is no announced size to
        // report, only the bytes present and the bytes needed.
        cutHeader.resize(10);
        cases.push_back(
            {"cut inside the header", cutHeader, "truncated: 10 bytes, the header alone needs 24"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("game.pak", c.bytes);
        std::string error;
        EXPECT_FALSE(AssetPackage::OpenFile(folder.Path() / "game.pak", test::Cipher(), error));
        EXPECT_TRUE(Has(error, (folder.Path() / "game.pak").string())) << error;
        EXPECT_TRUE(Has(error, c.message)) << error;
    }

    // The same path with the untouched bytes must open, which shows that the size alone caused the
    // refusals above.
    folder.Write("game.pak", sealed);
    std::string error;
    auto package = AssetPackage::OpenFile(folder.Path() / "game.pak", test::Cipher(), error);
    ASSERT_TRUE(package) << error;
    EXPECT_EQ(package->AssetCount(), test::SampleFiles().size());
}

}  // namespace
}  // namespace engine
