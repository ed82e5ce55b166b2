// libFuzzer entry: AssetPackage::Open must turn any input into a package or an error, never a
// crash. The first byte picks whether the rest is a whole package file or a zip payload that is
// sealed first, so the fuzzer also reaches the zip reader behind a valid header.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset_package.h"
#include "engine/assets/package_header.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](const engine::LogRecord&) {});
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const engine::AssetKey key = engine::DefaultAssetKey();
    std::vector<uint8_t> bytes(data + 1, data + size);
    if (data[0] & 1) bytes = engine::SealPackage(bytes, key);
    std::string error;
    auto package = engine::AssetPackage::Open(std::move(bytes), key, error);
    if (package)
        for (engine::AssetType type : engine::kAllAssetTypes)
            for (const std::string& name : package->Names(type)) package->ReadBytes(name, type);
    return 0;
}
