#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/native/native_object.h"
#include "publisher/kit_callbacks.h"

namespace publisher {

// Turns game-side values into objects of the platform's Java classes, reached by class name
// through the native interop. The bridge uses ToJavaHashMap for events with parameters; the other
// conversions have no caller yet. A failing native call (class or method missing) throws
// engine::NativeError to the caller; unsupported values never throw.
class Analytics {
public:
    static constexpr std::string_view kHashMapClass = "java.util.HashMap";
    static constexpr std::string_view kListClass = "java.util.ArrayList";
    static constexpr std::string_view kIntegerClass = "java.lang.Integer";
    static constexpr std::string_view kLongClass = "java.lang.Long";
    static constexpr std::string_view kFloatClass = "java.lang.Float";
    static constexpr std::string_view kDoubleClass = "java.lang.Double";
    static constexpr std::string_view kStringClass = "java.lang.String";
    static constexpr std::string_view kJsonObjectClass = "org.json.JSONObject";
    static constexpr std::string_view kPut = "put";
    static constexpr std::string_view kAdd = "add";
    static constexpr std::string_view kToString = "toString";

    // A new hash map holding every entry, keys and values as strings.
    static engine::NativeObject ToJavaHashMap(const StringMap& map);
    // A new hash map holding the entries whose values convert (ToJavaObject).
    static engine::NativeObject ToJavaHashMap(const std::map<std::string, std::any>& map);
    // By the value's exact type: int32_t, int64_t, float, double, std::string; bool becomes an
    // Integer 1 or 0. Any other type gives a null handle and an information line naming it; an
    // empty value gives a null handle silently.
    static engine::NativeObject ToJavaObject(const std::any& value);
    static engine::NativeObject ToJavaList(const std::vector<std::string>& texts);
    // A JSON object built from the object's text form.
    static engine::NativeObject AndroidJavaJsonObject(const nlohmann::json& object);
    // The Java object's text parsed as JSON: none when it does not parse; a text that is not an
    // object gives an empty object and a log line.
    static std::optional<nlohmann::json> jsonObjectFromJava(const engine::NativeObject& object);

    // Reports the values that cannot be pre-properties (objects and arrays); keeps nothing.
    static void RegisterPreProperties(const nlohmann::json& properties);
    static std::optional<nlohmann::json> GetPreProperties() { return std::nullopt; }
    static void SetFirstLaunchEvent(const std::vector<std::string>&) {}
    static void UnregisterPreProperty(const std::string&) {}
    static void ClearPreProperties() {}
    static void EventObject(const std::string&, const std::map<std::string, std::any>&) {}
};

}  // namespace publisher
