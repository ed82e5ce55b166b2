#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// Reads binary and XML property lists whose root is a dictionary, as JSON: dictionaries become
// objects, arrays arrays, strings strings, integers and reals numbers, booleans booleans, dates
// ISO 8601 UTC text and data base64 text. Anything else (unreadable bytes, a root of another type,
// a missing file) gives an empty object and one error log line naming the document.
class PropertyList {
public:
    static nlohmann::json Parse(std::string_view bytes, std::string_view documentName);
    static nlohmann::json Load(const std::filesystem::path& path);
};

}  // namespace engine
