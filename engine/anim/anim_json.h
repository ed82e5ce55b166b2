#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/value.h"

namespace engine {

// Strict reading of controller and clip documents: every key known, every value of the right type,
// and each error names the path inside the document ("states[2].transitions[0].to: ...").
class AnimJson {
public:
    using Json = nlohmann::json;

    explicit AnimJson(std::string& error) : error_(error) {}

    static std::string Key(std::string_view path, std::string_view key);
    static std::string Index(std::string_view path, size_t index);

    // Sets the error ("path: message") and returns false, so callers can `return Fail(...)`.
    bool Fail(std::string_view path, std::string_view message);

    // `j` is an object whose keys are all in `allowed`.
    bool Object(const Json& j, std::string_view path,
                std::initializer_list<std::string_view> allowed);
    bool Require(const Json& object, std::string_view key, std::string_view path);
    // Optional members: when absent `out` keeps its value.
    bool Number(const Json& object, std::string_view key, std::string_view path, float& out);
    bool Bool(const Json& object, std::string_view key, std::string_view path, bool& out);
    bool String(const Json& object, std::string_view key, std::string_view path, std::string& out);
    // A list member; absent is an empty list. `list` points into `object` or at an empty array.
    bool List(const Json& object, std::string_view key, std::string_view path, const Json*& list);
    // An event argument: absent or null, a number (whole numbers box as int), a string or a bool.
    bool Argument(const Json& object, std::string_view key, std::string_view path, Value& out);

private:
    std::string& error_;
};

}  // namespace engine
