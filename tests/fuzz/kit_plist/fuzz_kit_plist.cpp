// libFuzzer entry: the input is a kit property list (binary or XML) in a region's kit folder, read
// by MVZLoadPlistConfig::GetVelmorConfig. Whatever the file holds, there is one pair per entry of
// a dictionary root and none for anything else, no value stays a double, and every value prints
// as text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/native/property_list.h"
#include "publisher/kit_data_folder.h"
#include "publisher/mvz_load_plist_config.h"
#include "publisher/mvz_load_properties_config.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fuzz = engine::fuzz;
    using namespace publisher;
    fuzz::Quiet();
    static const fuzz::ProcessFolder folder("brawlsand-fuzz-kit-plist");
    static const std::filesystem::path file = [] {
        const auto kit = folder.Path() / MVZLoadPlistConfig::kRegionsFolder / "cn" /
                         MVZLoadPropertiesConfig::kKitFolder;
        std::filesystem::create_directories(kit);
        KitDataFolder::Set(folder.Path());
        return kit / "config.plist";
    }();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    const std::vector<PlayerPrefPair> pairs = MVZLoadPlistConfig::GetVelmorConfig("config", "cn");
    const nlohmann::json root = engine::PropertyList::Parse(fuzz::Text(data, size), "config.plist");
    fuzz::Check(root.is_object(), "a property list did not read as an object");
    fuzz::Check(pairs.size() == root.size(), "the pairs are not the root's entries");
    for (const PlayerPrefPair& pair : pairs) {
        fuzz::Check(root.contains(pair.Key), "a pair is not an entry of the root");
        fuzz::Check(pair.Value.Type() != engine::NativeType::Double, "a double was not narrowed");
        pair.ValueText();
    }
    return 0;
}
