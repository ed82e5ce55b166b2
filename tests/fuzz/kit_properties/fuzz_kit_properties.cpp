// libFuzzer entry: the input is the kit's properties file, which MVZLoadConfig::LoadSDKConfig
// reads into the kit settings. Whatever the file holds, its pairs are trimmed one-line texts, the
// settings take the value of the last key that matches them (any case), and the pairs written back
// as key=value lines read the same.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "publisher/kit_data_folder.h"
#include "publisher/kit_text.h"
#include "publisher/kit_texts.h"
#include "publisher/mvz_load_config.h"
#include "publisher/mvz_load_properties_config.h"
#include "publisher/mvz_properties.h"
#include "publisher/static_strings_key.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fuzz = engine::fuzz;
    using namespace publisher;
    fuzz::Quiet();
    static const fuzz::ProcessFolder folder("brawlsand-fuzz-kit-properties");
    static const bool ready = [] {
        std::filesystem::create_directories(folder.Path() / MVZLoadPropertiesConfig::kKitFolder);
        KitDataFolder::Set(folder.Path());
        return true;
    }();
    (void)ready;
    {
        std::ofstream out(MVZLoadPropertiesConfig::configDirectory() /
                              MVZLoadPropertiesConfig::FileName(AppChannel::GW002),
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    StaticStringsKey::Clear();
    MVZLoadConfig::LoadSDKConfig();
    const std::vector<PlayerPrefPair> pairs =
        MVZLoadPropertiesConfig::GetVelmorConfig(AppChannel::GW002);
    const MVZProperties::Table table = MVZProperties::Parse(fuzz::Text(data, size));
    fuzz::Check(pairs.size() == table.size(), "the file gives another count of pairs");

    for (const PlayerPrefPair& pair : pairs) {
        const std::string value = pair.ValueText();
        auto it = table.find(pair.Key);
        fuzz::Check(it != table.end() && it->second == value, "a pair differs from the parse");
        for (const std::string& text : {pair.Key, value}) {
            fuzz::Check(text.find('\n') == std::string::npos, "a pair spans two lines");
            fuzz::Check(TrimSpace(text) == text, "a pair is not trimmed");
        }
        fuzz::Check(pair.Key.find('=') == std::string::npos, "a key holds an equals sign");
    }
    // Pairs come in key order; each sets the field of the first binding its key matches in any
    // case, so a later pair wins (the native field has two keys). Other fields stay blank.
    std::map<const std::string*, std::string> expected;
    for (const StaticStringsKey::Binding& binding : StaticStringsKey::Bindings())
        expected[binding.field] = std::string(KitTexts::kBlank);
    for (const PlayerPrefPair& pair : pairs)
        for (const StaticStringsKey::Binding& binding : StaticStringsKey::Bindings())
            if (Lower(std::string(binding.key)) == Lower(pair.Key)) {
                expected[binding.field] = pair.ValueText();
                break;
            }
    for (const auto& [field, value] : expected)
        fuzz::Check(*field == value, "a kit setting does not hold its key's value");

    // After a blank first line, a key that begins with a byte order mark keeps it.
    std::string rewritten = "\n";
    for (const auto& [key, value] : table) rewritten += key + "=" + value + "\n";
    fuzz::Check(MVZProperties::Parse(rewritten) == table, "written pairs read back differently");
    return 0;
}
