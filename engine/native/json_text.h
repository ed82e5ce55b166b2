#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/json_reader.h"

namespace engine {

// JSON reading and writing that never throws.
class JsonText {
public:
    // As JsonReader::Parse: nesting is bounded, errors name the document and the byte.
    static JsonParseResult Parse(std::string_view text, std::string_view documentName);
    // Invalid UTF-8 in strings is written as U+FFFD instead of failing. `indent` < 0 writes one
    // line.
    static std::string Write(const nlohmann::json& value, int indent = -1);
};

}  // namespace engine
