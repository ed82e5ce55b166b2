/*
 * Damages packages in known ways and checks that AssetPackage::Open refuses them with a message
 * fitting the cause. Some cases alter a sealed file; others forge a zip and seal it properly, so
 * that it gets past the header and checksum and fails later. The main test also checks that no
 * message matches another case's text, which keeps the causes distinguishable.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/asset_package.h"
#include "engine/assets/package_header.h"
#include "tests/engine/assets/package_test_util.h"
#include "tools/asset_packer/zip_writer.h"

namespace engine {
namespace {

using test::Bytes;

// Must differ from test::kKey, or the wrong-key case would open normally.
constexpr AssetKey kOtherKey = {0x42, 0x52, 0x57, 0x4D};

// Packs afresh on every call, so a case can damage its own copy without touching another's.
std::vector<uint8_t> Sealed() {
    return test::Pack(test::SampleFiles());
}

// A package whose header is rewritten in the clear: decipher, edit, encipher again.
std::vector<uint8_t> WithPlainHeader(std::function<void(std::vector<uint8_t>&)> edit) {
    // The cipher undoes itself, so the same call both opens and closes the bytes around the edit.
    // The stored checksum is not recomputed.
    std::vector<uint8_t> bytes = Sealed();
    AssetCipher::Apply(bytes, test::kKey);
    edit(bytes);
    AssetCipher::Apply(bytes, test::kKey);
    return bytes;
}

// Writes the zip directly, without AssetPacker's checks on names, so it can hold duplicates and
// paths the packer would refuse.
std::vector<uint8_t> ZipOf(const std::vector<tools::PackFile>& files) {
    tools::ZipWriter zip;
    std::string error;
    for (const auto& f : files) EXPECT_TRUE(zip.Add(f.path, f.data, error)) << error;
    return zip.Finish();
}

// One way to spoil a package: bytes builds the input when the case runs, and key is what the
// reader tries to open it with.
struct Damage {
    const char* what;
    std::function<std::vector<uint8_t>()> bytes;
    AssetKey key;
    const char* message;  // a part of the error that only this failure produces
};

std::vector<Damage> Damages() {
    const AssetKey key = test::kKey;
    return {
        {"wrong key", Sealed, kOtherKey, "wrong asset package key"},
        {"empty file", [] { return std::vector<uint8_t>{}; }, key,
         "truncated: 0 bytes, the header alone needs 24"},
        {"cut inside the header",
         [] {
             auto b = Sealed();
             // Ten bytes is less than the 24-byte header, so the open must stop before reading any
             // header field past the end.
             b.resize(10);
             return b;
         },
         key, "truncated: 10 bytes"},
        {"cut inside the payload",
         [] {
             auto b = Sealed();
             b.erase(b.end() - 100, b.end());
             return b;
         },
         key, "the header announces"},
        {"bytes after the payload",
         [] {
             auto b = Sealed();
             b.insert(b.end(), 7, 0x20);
             return b;
         },
         key, "7 unexpected bytes after its payload"},
        {"flipped payload byte",
         [] {
             auto b = Sealed();
             // With an XOR cipher, one flipped bit in the file is one flipped bit in the payload.
             // The middle lies far beyond the header, so the checksum has to catch it.
             b[b.size() / 2] ^= 0x01;
             return b;
         },
         key, "is damaged: payload checksum"},
        {"foreign file",
         [] {
             auto b = Bytes("\x89PNG\r\n\x1a\n and then a picture, not a package");
             // Enciphered with the right key, the text deciphers back to a picture's signature.
             // That gives a bad magic instead of the wrong-key error.
             AssetCipher::Apply(b, test::kKey);
             return b;
         },
         key, "not an asset package: bad magic"},
        {"newer version", [] { return WithPlainHeader([](auto& b) { b[8] = 2; }); }, key,
         "unsupported asset package version 2 (this build reads version 1)"},
        {"payload not a zip",
         [] { return SealPackage(Bytes("plain text where a zip belongs"), test::Cipher()); }, key,
         "payload is not a zip archive"},
        {"broken zip",
         [] {
             auto zip = ZipOf(test::SampleFiles());
             zip.resize(zip.size() - 22);  // no end-of-directory record
             // Sealing writes a checksum that fits the cut zip, so the failure comes from mounting
             // it and not from the damage check.
             return SealPackage(zip, test::Cipher());
         },
         key, "PhysicsFS cannot mount"},
        {"two assets with one name",
         [] {
             return SealPackage(ZipOf({{"sprites/knife.png", Bytes("png")},
                                       {"templates/weapons/knife.json", Bytes("{}")}}),
                                test::Cipher());
         },
         key, "duplicate asset name 'knife': sprites/knife.png and templates/weapons/knife.json"},
    };
}

TEST(PackageErrors, EachFailureIsReportedWithItsOwnMessage) {
    const auto damages = Damages();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::string error;
        EXPECT_FALSE(AssetPackage::Open(damage.bytes(), test::Cipher(damage.key), error));
        EXPECT_NE(error.find(damage.message), std::string::npos) << error;
        // A fragment may match no error but its own. Plain "truncated" would fit both short-file
        // cases, which is why those rows include the byte count. A new row needs text that is just
        // as specific.
        for (const Damage& other : damages) {
            if (&other == &damage) continue;
            EXPECT_EQ(error.find(other.message), std::string::npos)
                << error << " also reads as: " << other.what;
        }
    }
}

TEST(PackageErrors, SizesAndChecksumsAreNamed) {
    std::string error;
    auto sealed = Sealed();
    // Taken before the cut, since this is the size the header goes on announcing. A payload of
    // 5000 bytes would be reported as 5000 announced and 4900 held.
    const size_t payload = sealed.size() - PackageHeader::kSize;
    sealed.erase(sealed.end() - 100, sealed.end());
    EXPECT_FALSE(AssetPackage::Open(sealed, test::Cipher(), error));
    EXPECT_NE(error.find("announces " + std::to_string(payload) +
                         " payload bytes, the file holds " + std::to_string(payload - 100)),
              std::string::npos)
        << error;

    // Here the payload is intact and a single header byte changes; the error must quote a value in
    // hex.
    sealed = WithPlainHeader([](auto& b) { b[12] ^= 0xFF; });
    EXPECT_FALSE(AssetPackage::Open(sealed, test::Cipher(), error));
    EXPECT_NE(error.find("does not match 0x"), std::string::npos) << error;
}

// Zips that the packer never writes: entries that would climb out of a folder or name nothing.
TEST(PackageErrors, UnusableEntriesInsideTheZipFailTheOpen) {
    struct Case {
        const char* path;
        const char* message;
    };
    // The messages name the path as far as the first unusable part: x/../evil.json is refused at
    // 'x/..', before the file is reached, and d//e.json at the empty part after 'd/'. The absolute
    // path fails differently, while its folder is being listed.
    const Case cases[] = {
        {"x/../evil.json", "unusable entry 'x/..'"},
        {"./c.json", "unusable entry '.'"},
        {"d//e.json", "unusable entry 'd/'"},
        {"sprites/bad..name.png", "unusable entry 'sprites/bad..name.png'"},
        {"sprites/a:b.png", "unusable entry 'sprites/a:b.png'"},
        {"/abs.json", "cannot list folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        auto bytes = SealPackage(ZipOf({{c.path, Bytes("{}")}}), test::Cipher());
        EXPECT_FALSE(AssetPackage::Open(bytes, test::Cipher(), error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Writes value in little-endian order, as zip fields are stored: 0xC0000000 becomes 00 00 00 C0.
// The caller makes sure that four bytes exist at the offset.
void Put32At(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A zip entry marked as a Unix symbolic link whose target claims 3 GB: PhysicsFS allocates a
// link's target before reading it, so the claim alone must not become an allocation.
TEST(PackageErrors, AForgedSymbolicLinkSizeIsRefusedBeforeAllocating) {
    std::vector<uint8_t> zip = ZipOf({{"lang/EN.json", Bytes("{}")}});
    // The end record is 22 bytes long without a comment, and the directory's offset starts 6 bytes
    // before the end. Two of its four bytes are enough, because this zip is far below 64 KB.
    const size_t directory = zip[zip.size() - 6] | zip[zip.size() - 5] << 8;  // end record
    const uint32_t claimed = 0xC0000000;
    // The zip has a single entry, so its local header starts at offset 0. The size is forged here
    // and in the directory so that the two records agree.
    Put32At(zip, 22, claimed);                     // local header: uncompressed size
    Put32At(zip, directory + 24, claimed);         // central directory: uncompressed size
    zip[directory + 5] = 3;                        // made by: Unix
    // Unix keeps the file mode in the upper 16 bits: 0120000 marks a link and 0777 its
    // permissions.
    Put32At(zip, directory + 38, 0120777u << 16);  // external attributes: a symbolic link
    std::string error;
    EXPECT_FALSE(AssetPackage::Open(SealPackage(zip, test::Cipher()), test::Cipher(), error));
    EXPECT_NE(error.find("out of memory"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
