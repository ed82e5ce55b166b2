/*
 * Checks and extracts members of JSON documents, reporting failures through a string that the
 * caller owns. Callers check an object's keys first, then read its members one by one, extending
 * the path with Key and Index as they descend. Each failure goes through Fail, which overwrites
 * the previous message, so a caller should stop at the first false to keep the error that caused
 * it.
 */
#include "engine/anim/anim_json.h"

#include <cmath>
#include <cstdint>

#include "engine/core/json_excerpt.h"

namespace engine {

// "states[2]" and "to" give "states[2].to"; at the document root, where path is empty, the key
// stands alone.
std::string AnimJson::Key(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

std::string AnimJson::Index(std::string_view path, size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

bool AnimJson::Fail(std::string_view path, std::string_view message) {
    error_ = path.empty() ? std::string(message) : std::string(path) + ": " + std::string(message);
    return false;
}

// Stops at the first unknown key. nlohmann::json keeps its keys sorted by default, so that is the
// first in alphabetical order, not in the document's.
bool AnimJson::Object(const Json& j, std::string_view path,
                      std::initializer_list<std::string_view> allowed) {
    if (!j.is_object()) return Fail(path, "expected an object, got " + JsonExcerpt(j));
    for (const auto& item : j.items()) {
        bool known = false;
        for (std::string_view key : allowed) known |= item.key() == key;
        if (!known) return Fail(Key(path, item.key()), "unknown key");
    }
    return true;
}

// Tests presence only: a member that is null passes here and is left to the typed readers.
bool AnimJson::Require(const Json& object, std::string_view key, std::string_view path) {
    if (object.contains(key)) return true;
    return Fail(Key(path, key), "required");
}

// Null counts as present and fails, unlike a missing key. On failure out keeps its value, as in
// Bool and String.
bool AnimJson::Number(const Json& object, std::string_view key, std::string_view path, float& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>()))
        return Fail(Key(path, key), "expected a number, got " + JsonExcerpt(*it));
    out = static_cast<float>(it->get<double>());
    return true;
}

bool AnimJson::Bool(const Json& object, std::string_view key, std::string_view path, bool& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean())
        return Fail(Key(path, key), "expected true or false, got " + JsonExcerpt(*it));
    out = it->get<bool>();
    return true;
}

bool AnimJson::String(const Json& object, std::string_view key, std::string_view path,
                      std::string& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) return Fail(Key(path, key), "expected a string, got " + JsonExcerpt(*it));
    out = it->get<std::string>();
    return true;
}

bool AnimJson::List(const Json& object, std::string_view key, std::string_view path,
                    const Json*& list) {
    // Static, so the pointer stays valid after the return. Setting it first means list can be
    // iterated even when the key is missing or the call fails.
    static const Json empty = Json::array();
    list = &empty;
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array()) return Fail(Key(path, key), "expected a list, got " + JsonExcerpt(*it));
    list = &*it;
    return true;
}

bool AnimJson::Argument(const Json& object, std::string_view key, std::string_view path,
                        Value& out) {
    auto it = object.find(key);
    // Cleared first, unlike in the other readers, so a reused Value can't keep an old argument.
    // Below, integers are tested before numbers in general, because is_number() is true for both:
    // 5 becomes an int, 5.0 a float, and 3000000000, too large for an int, a float as well.
    out = std::monostate{};
    if (it == object.end() || it->is_null()) return true;
    if (it->is_boolean()) {
        out = it->get<bool>();
    } else if (it->is_number_integer() && std::abs(it->get<double>()) <= 2147483647.0) {
        out = static_cast<int>(it->get<int64_t>());
    } else if (it->is_number()) {
        out = static_cast<float>(it->get<double>());
    } else if (it->is_string()) {
        out = it->get<std::string>();
    } else {
        return Fail(Key(path, key), "expected a number, string or bool, got " + JsonExcerpt(*it));
    }
    return true;
}

}  // namespace engine
