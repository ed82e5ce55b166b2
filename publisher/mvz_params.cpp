/*
 * Turns config values into text and supplies the built-in parameter table, built on first use and
 * shared by reference afterwards.
 */
#include "publisher/mvz_params.h"

#include "publisher/kit_enums.h"
#include "publisher/kit_texts.h"

namespace publisher {

std::string ConfigValueText(const MVZConfigValue& value) {
    // Tests the pointer, not the number, so a stored 0 still becomes "0".
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

const std::map<std::string, MVZConfigValue>& MVZParams::defaultParams() {
    static const std::map<std::string, MVZConfigValue> params = {
        {EnumName(MVZParamKey::RemoveAdsShowCount), 4},
        {EnumName(MVZParamKey::LevelList), std::string(KitTexts::kLevelListDefault)},
        {EnumName(MVZParamKey::HasBlock), 0},
    };
    return params;
}

}  // namespace publisher
