#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

struct JsonParseResult {
    // Null when parsing failed.
    nlohmann::json value;
    // Empty on success, else "<document>: JSON parse error at byte N (line L, column C): reason".
    std::string error;
    // Zero-based byte offset of the failure.
    size_t errorOffset = 0;

    bool Ok() const { return error.empty(); }
};

// JSON reading and writing that never throws.
class JsonText {
public:
    static JsonParseResult Parse(std::string_view text, std::string_view documentName);
    // Invalid UTF-8 in strings is written as U+FFFD instead of failing. `indent` < 0 writes one
    // line.
    static std::string Write(const nlohmann::json& value, int indent = -1);
};

}  // namespace engine
