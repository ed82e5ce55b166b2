// libFuzzer entry: AssetPackage::Open must turn any input into a package or an error, never a
// crash. The first byte picks whether the rest is a whole package file or a zip payload that is
// sealed first, so the fuzzer also reaches the zip reader behind a valid header. Every asset of an
// opened package is read, and loaded once through a loader.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_package.h"
#include "engine/assets/package_header.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fuzz = engine::fuzz;
    fuzz::Quiet();
    if (size == 0) return 0;
    // The key the seed corpus is sealed with; the engine itself holds none.
    static const engine::PackageCipher cipher =
        engine::AssetCipher::WithKey({0x42, 0x52, 0x57, 0x4C});
    std::vector<uint8_t> bytes(data + 1, data + size);
    if (data[0] & 1) bytes = engine::SealPackage(bytes, cipher);
    std::string error;
    auto package = engine::AssetPackage::Open(std::move(bytes), cipher, error);
    if (!package) {
        fuzz::Check(!error.empty(), "a rejected package gives no error");
        return 0;
    }
    package->RegisterLoader<std::string>(
        engine::AssetType::Data, [](const std::string&, std::span<const uint8_t> content) {
            return std::make_shared<std::string>(content.begin(), content.end());
        });
    for (engine::AssetType type : engine::kAllAssetTypes) {
        for (const std::string& name : package->Names(type)) {
            fuzz::Check(package->Contains(name, type), "a listed asset is missing");
            package->ReadBytes(name, type);
            if (type == engine::AssetType::Data) package->Load<std::string>(name);
        }
    }
    return 0;
}
