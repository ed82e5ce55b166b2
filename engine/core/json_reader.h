#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonParseResult {
    // Null when parsing failed.
    nlohmann::json value;
    // Empty on success, else "<document>: JSON parse error at byte N (line L, column C): reason"
    // or "<document>: JSON nested deeper than 256 levels at byte N (line L, column C)".
    std::string error;
    // Zero-based byte offset of the failure.
    size_t errorOffset = 0;

    bool Ok() const { return error.empty(); }
};

// The one way outside JSON (templates, scenes, clips, controllers, catalogues, languages, saves)
// becomes a value. Nesting is bounded before any value is built: nlohmann parses and destroys
// without recursion, but writing, comparing and copying a value recurse once per level, so a
// forged document thousands of levels deep would overflow the stack later. Never throws.
class JsonReader {
public:
    // Deeper than any document of ours needs (a template nests 32 objects at most).
    static constexpr int kMaxDepth = 256;

    static JsonParseResult Parse(std::string_view text, std::string_view documentName);
    // The value, or a discarded value when `text` is not JSON or nests too deep (as
    // nlohmann::json::parse without exceptions), for callers that report failures their own way.
    static nlohmann::json ParseOrDiscarded(std::string_view text);
};

}  // namespace engine
