/*
 * Boxes C++ values into a variant and reads them back, strictly by exact kind or leniently with a
 * fallback, and converts them to debug text and to and from JSON. The kind is the variant's index,
 * so the alternatives of data_ must stay in the order of NativeType; Any has no alternative and
 * marks no stored value. The lenient number reads share two helpers, one for integers and one for
 * floating point. Text, JSON and equality recurse through arrays and maps.
 */
#include "engine/native/native_value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/native/native_instance.h"
#include "engine/native/native_object.h"
#include "engine/native/native_proxy.h"

namespace engine {

namespace {

template <class T>
std::string ShortestText(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// Reads Int or Long through 64 bits and narrows only if the value fits. A Long of 7 reads as
// int32_t 7; a Long of 3000000000 exceeds 2147483647 and gives nullopt, which the callers turn
// into their fallback. Floating-point values are refused even when whole.
template <class Int>
std::optional<Int> IntegerOf(const NativeValue& value) {
    int64_t wide;
    if (auto i = value.Get<int32_t>()) {
        wide = *i;
    } else if (auto l = value.Get<int64_t>()) {
        wide = *l;
    } else {
        return std::nullopt;
    }
    if (wide < std::numeric_limits<Int>::min() || wide > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(wide);
}

std::optional<double> NumberOf(const NativeValue& value) {
    switch (value.Type()) {
        case NativeType::Int:
            return *value.Get<int32_t>();
        case NativeType::Long:
            // A Long beyond 2^53 may be rounded to the nearest double here.
            return static_cast<double>(*value.Get<int64_t>());
        case NativeType::Float:
            return *value.Get<float>();
        case NativeType::Double:
            return *value.Get<double>();
        default:
            return std::nullopt;
    }
}

}  // namespace

// A null pointer leaves data_ at its default, so it boxes as Null and not as an empty string.
NativeValue::NativeValue(const char* value) {
    if (value) data_ = std::string(value);
}

// The array moves into a shared const copy, so copying the value later copies a pointer and no
// holder can change the elements under another.
NativeValue::NativeValue(NativeArray value)
    : data_(std::make_shared<const NativeArray>(std::move(value))) {}

NativeValue::NativeValue(NativeMap value)
    : data_(std::make_shared<const NativeMap>(std::move(value))) {}

NativeValue::NativeValue(const NativeObject& object) : NativeValue(object.Instance()) {}

// An empty pointer becomes the Null kind instead of an Object holding nothing. ToString relies on
// this when it dereferences the pointer, and so does a null NativeObject, which is boxed through
// this constructor.
NativeValue::NativeValue(std::shared_ptr<NativeInstance> instance) {
    if (instance) data_ = std::move(instance);
}

NativeValue::NativeValue(std::shared_ptr<NativeProxy> proxy) {
    if (proxy) data_ = std::move(proxy);
}

// The kind is compared first, so std::get cannot throw. Arrays and maps are stored behind shared
// pointers, not as T itself, and therefore go through their accessors, which copy the container
// into the result.
template <class T, NativeType kind>
std::optional<T> NativeScalarTraits<T, kind>::Get(const NativeValue& value) {
    if (value.Type() != kind) return std::nullopt;
    if constexpr (std::is_same_v<T, NativeArray>) {
        return value.AsArray();
    } else if constexpr (std::is_same_v<T, NativeMap>) {
        return value.AsMap();
    } else {
        return std::get<T>(value.data_);
    }
}

// The template's body is visible only in this source file, so each kind must be instantiated here;
// a new scalar kind without such a line would fail to link where Get is used.
template struct NativeScalarTraits<bool, NativeType::Bool>;
template struct NativeScalarTraits<int32_t, NativeType::Int>;
template struct NativeScalarTraits<int64_t, NativeType::Long>;
template struct NativeScalarTraits<float, NativeType::Float>;
template struct NativeScalarTraits<double, NativeType::Double>;
template struct NativeScalarTraits<std::string, NativeType::String>;
template struct NativeScalarTraits<NativeArray, NativeType::Array>;
template struct NativeScalarTraits<NativeMap, NativeType::Map>;

bool NativeValue::AsBool(bool fallback) const {
    const bool* value = std::get_if<bool>(&data_);
    return value ? *value : fallback;
}

int32_t NativeValue::AsInt(int32_t fallback) const {
    return IntegerOf<int32_t>(*this).value_or(fallback);
}

int64_t NativeValue::AsLong(int64_t fallback) const {
    return IntegerOf<int64_t>(*this).value_or(fallback);
}

float NativeValue::AsFloat(float fallback) const {
    // A stored float is returned as it is; other numbers pass through double and are rounded to
    // float, so a Double of 0.1 becomes the nearest float.
    if (const float* value = std::get_if<float>(&data_)) return *value;
    auto number = NumberOf(*this);
    return number ? static_cast<float>(*number) : fallback;
}

double NativeValue::AsDouble(double fallback) const {
    return NumberOf(*this).value_or(fallback);
}

std::string NativeValue::AsString(std::string_view fallback) const {
    const std::string* value = std::get_if<std::string>(&data_);
    return value ? *value : std::string(fallback);
}

// Returns a reference, not a copy: it points into the boxed array and lasts while some value still
// shares that array. The static empty array serves every other kind, so callers can loop without
// checking.
const NativeArray& NativeValue::AsArray() const {
    static const NativeArray empty;
    const auto* value = std::get_if<std::shared_ptr<const NativeArray>>(&data_);
    return value ? **value : empty;
}

const NativeMap& NativeValue::AsMap() const {
    static const NativeMap empty;
    const auto* value = std::get_if<std::shared_ptr<const NativeMap>>(&data_);
    return value ? **value : empty;
}

// A value of another kind gives a null handle, the same result as a boxed null; Get tells the two
// apart.
NativeObject NativeValue::AsObject() const {
    const auto* value = std::get_if<std::shared_ptr<NativeInstance>>(&data_);
    return value ? NativeObject(*value) : NativeObject();
}

std::shared_ptr<NativeProxy> NativeValue::AsProxy() const {
    const auto* value = std::get_if<std::shared_ptr<NativeProxy>>(&data_);
    return value ? *value : nullptr;
}

std::string NativeValue::ToString() const {
    switch (Type()) {
        case NativeType::Null:
            return "null";
        case NativeType::Bool:
            return AsBool() ? "true" : "false";
        case NativeType::Int:
            return std::to_string(std::get<int32_t>(data_));
        case NativeType::Long:
            return std::to_string(std::get<int64_t>(data_)) + "L";
        case NativeType::Float:
            return ShortestText(std::get<float>(data_)) + "f";
        case NativeType::Double:
            return ShortestText(std::get<double>(data_));
        case NativeType::String:
            // The JSON writer supplies the quotes and escapes. The replace handler puts a
            // replacement character in place of invalid UTF-8, where the default handler would
            // throw.
            return nlohmann::json(AsString())
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        case NativeType::Array: {
            std::string text = "[";
            for (const NativeValue& item : AsArray()) {
                if (text.size() > 1) text += ", ";
                text += item.ToString();
            }
            return text + "]";
        }
        case NativeType::Map: {
            std::string text = "{";
            for (const auto& [key, item] : AsMap()) {
                if (text.size() > 1) text += ", ";
                // Boxing the key gives it the same quoting and escaping as a string value.
                text += NativeValue(key).ToString() + ": " + item.ToString();
            }
            return text + "}";
        }
        case NativeType::Object:
            return "<object " + std::get<std::shared_ptr<NativeInstance>>(data_)->ClassName() + ">";
        case NativeType::Proxy:
            return "<proxy " + std::get<std::shared_ptr<NativeProxy>>(data_)->InterfaceName() + ">";
        case NativeType::Any:
            break;
    }
    return "?";
}

nlohmann::json NativeValue::ToJson() const {
    switch (Type()) {
        case NativeType::Null:
            return nullptr;
        case NativeType::Bool:
            return AsBool();
        case NativeType::Int:
            return std::get<int32_t>(data_);
        case NativeType::Long:
            return std::get<int64_t>(data_);
        case NativeType::Float:
            // Widening is exact but shows the float's real value: 0.1f is written as
            // 0.10000000149011612.
            return static_cast<double>(std::get<float>(data_));
        case NativeType::Double:
            return std::get<double>(data_);
        case NativeType::String:
            return AsString();
        case NativeType::Array: {
            nlohmann::json json = nlohmann::json::array();
            for (const NativeValue& item : AsArray()) json.push_back(item.ToJson());
            return json;
        }
        case NativeType::Map: {
            nlohmann::json json = nlohmann::json::object();
            for (const auto& [key, item] : AsMap()) json[key] = item.ToJson();
            return json;
        }
        case NativeType::Object:
        case NativeType::Proxy:
            // One-way: FromJson reads this text back as a plain String, not as a handle.
            return ToString();
        case NativeType::Any:
            break;
    }
    return nullptr;
}

// Picks the smallest integer kind that holds the number. The JSON parser stores non-negative
// integers as unsigned and negative ones as signed, so both cases apply the same limits: 5 becomes
// Int and 3000000000 becomes Long.
NativeValue NativeValue::FromJson(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::boolean:
            return json.get<bool>();
        case nlohmann::json::value_t::number_integer: {
            auto value = json.get<int64_t>();
            if (value >= std::numeric_limits<int32_t>::min() &&
                value <= std::numeric_limits<int32_t>::max())
                return static_cast<int32_t>(value);
            return value;
        }
        case nlohmann::json::value_t::number_unsigned: {
            auto value = json.get<uint64_t>();
            if (value <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return static_cast<int32_t>(value);
            if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return static_cast<int64_t>(value);
            // Above the int64_t maximum no integer kind fits, so the number becomes a Double and
            // may lose low digits.
            return static_cast<double>(value);
        }
        case nlohmann::json::value_t::number_float:
            return json.get<double>();
        case nlohmann::json::value_t::string:
            return json.get<std::string>();
        case nlohmann::json::value_t::array: {
            NativeArray array;
            array.reserve(json.size());
            for (const auto& item : json) array.push_back(FromJson(item));
            return array;
        }
        case nlohmann::json::value_t::object: {
            NativeMap map;
            for (const auto& [key, item] : json.items()) map.emplace(key, FromJson(item));
            return map;
        }
        default:
            // JSON null lands here, as do binary and discarded values; all become Null.
            return {};
    }
}

// Kinds must match first, so Int 1 and Long 1 differ. Arrays and maps are compared by content,
// because comparing data_ would only compare their shared pointers; for objects and proxies that
// pointer comparison is the intended identity test.
bool operator==(const NativeValue& a, const NativeValue& b) {
    if (a.Type() != b.Type()) return false;
    switch (a.Type()) {
        case NativeType::Array:
            return a.AsArray() == b.AsArray();
        case NativeType::Map:
            return a.AsMap() == b.AsMap();
        default:
            return a.data_ == b.data_;
    }
}

}  // namespace engine
