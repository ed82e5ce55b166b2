#include "publisher/analytics.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "engine/native/json_text.h"

namespace publisher {

using engine::NativeObject;
using engine::NativeValue;

namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

NativeObject NewHashMap() {
    return NativeObject::Create(Analytics::kHashMapClass);
}

}  // namespace

NativeObject Analytics::ToJavaHashMap(const StringMap& map) {
    NativeObject javaMap = NewHashMap();
    for (const auto& [key, value] : map) javaMap.Call(kPut, {key, value});
    return javaMap;
}

NativeObject Analytics::ToJavaHashMap(const std::map<std::string, std::any>& map) {
    NativeObject javaMap = NewHashMap();
    for (const auto& [key, value] : map) {
        NativeObject converted = ToJavaObject(value);
        if (!converted.IsNull()) javaMap.Call(kPut, {key, converted});
    }
    return javaMap;
}

NativeObject Analytics::ToJavaObject(const std::any& value) {
    if (!value.has_value()) return NativeObject();
    if (const auto* v = std::any_cast<int32_t>(&value))
        return NativeObject::Create(kIntegerClass, {*v});
    if (const auto* v = std::any_cast<int64_t>(&value))
        return NativeObject::Create(kLongClass, {*v});
    if (const auto* v = std::any_cast<float>(&value))
        return NativeObject::Create(kFloatClass, {*v});
    if (const auto* v = std::any_cast<double>(&value))
        return NativeObject::Create(kDoubleClass, {*v});
    if (const auto* v = std::any_cast<std::string>(&value))
        return NativeObject::Create(kStringClass, {*v});
    if (const auto* v = std::any_cast<bool>(&value))
        return NativeObject::Create(kIntegerClass, {int32_t{*v ? 1 : 0}});
    engine::Log::Info(engine::Str("analytics: values of type ", TypeName(value.type()),
                                  " cannot be sent and are left out"));
    return NativeObject();
}

NativeObject Analytics::ToJavaList(const std::vector<std::string>& texts) {
    NativeObject list = NativeObject::Create(kListClass);
    for (const std::string& text : texts) list.Call(kAdd, {text});
    return list;
}

NativeObject Analytics::AndroidJavaJsonObject(const nlohmann::json& object) {
    return NativeObject::Create(kJsonObjectClass, {engine::JsonText::Write(object)});
}

std::optional<nlohmann::json> Analytics::jsonObjectFromJava(const NativeObject& object) {
    std::string text = object.Call<std::string>(kToString);
    engine::JsonParseResult parsed = engine::JsonText::Parse(text, "Java JSON object");
    if (!parsed.Ok()) return std::nullopt;
    if (!parsed.value.is_object()) {
        engine::Log::Error("analytics: the Java JSON object's text is not a JSON object");
        return nlohmann::json::object();
    }
    return std::move(parsed.value);
}

void Analytics::RegisterPreProperties(const nlohmann::json& properties) {
    if (!properties.is_object()) return;
    for (const auto& [key, value] : properties.items()) {
        if (value.is_object() || value.is_array())
            engine::Log::Error("analytics: pre-properties cannot hold objects or arrays");
    }
}

}  // namespace publisher
