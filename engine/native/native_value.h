#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/native/native_type.h"

namespace engine {

class NativeValue;
class NativeInstance;
class NativeObject;
class NativeProxy;

using NativeArray = std::vector<NativeValue>;
using NativeMap = std::map<std::string, NativeValue>;
using NativeArgs = std::vector<NativeValue>;

// How a C++ type boxes and unboxes. Specialised for bool, int32_t, int64_t, float, double,
// std::string, NativeArray, NativeMap and NativeValue here, for NativeObject and
// std::shared_ptr<NativeProxy> beside those types. `Get` matches the kind exactly (no conversion);
// object and proxy handles also take null, as native references do.
template <class T>
struct NativeTraits;

// A boxed value passed to and returned from native calls. Arrays and maps are immutable once boxed
// and shared between copies; objects and proxies are shared references, compared by identity.
class NativeValue {
public:
    NativeValue() = default;
    NativeValue(std::nullptr_t) {}
    NativeValue(bool value) : data_(value) {}
    NativeValue(int32_t value) : data_(value) {}
    NativeValue(int64_t value) : data_(value) {}
    NativeValue(float value) : data_(value) {}
    NativeValue(double value) : data_(value) {}
    NativeValue(const char* value);
    NativeValue(std::string_view value) : data_(std::string(value)) {}
    NativeValue(std::string value) : data_(std::move(value)) {}
    NativeValue(NativeArray value);
    NativeValue(NativeMap value);
    NativeValue(const NativeObject& object);
    NativeValue(std::shared_ptr<NativeInstance> instance);
    NativeValue(std::shared_ptr<NativeProxy> proxy);
    template <class T>
    requires(std::derived_from<T, NativeInstance> && !std::same_as<T, NativeInstance>)
        NativeValue(std::shared_ptr<T> instance)
        : NativeValue(std::shared_ptr<NativeInstance>(std::move(instance))) {}
    template <class T>
    requires(std::derived_from<T, NativeProxy> && !std::same_as<T, NativeProxy>)
        NativeValue(std::shared_ptr<T> proxy)
        : NativeValue(std::shared_ptr<NativeProxy>(std::move(proxy))) {}

    NativeType Type() const { return static_cast<NativeType>(data_.index()); }
    bool IsNull() const { return Type() == NativeType::Null; }

    // Lenient reads: the value when it converts without surprise, else the fallback. Integers widen
    // and narrow only within range; any number reads as float or double; nothing reads as text but
    // text.
    bool AsBool(bool fallback = false) const;
    int32_t AsInt(int32_t fallback = 0) const;
    int64_t AsLong(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0.0f) const;
    double AsDouble(double fallback = 0.0) const;
    std::string AsString(std::string_view fallback = {}) const;
    // An empty array or map when the value is not one.
    const NativeArray& AsArray() const;
    const NativeMap& AsMap() const;
    // A null handle unless the value is an object, respectively a proxy.
    NativeObject AsObject() const;
    std::shared_ptr<NativeProxy> AsProxy() const;

    // Strict read: the value only when it has exactly T's kind (handles also take null).
    template <class T>
    std::optional<T> Get() const {
        return NativeTraits<T>::Get(*this);
    }

    // Debug text: 12, 12L, 1.5f, 1.5, "text", [1, 2], {"key": 1}, <object Name>, <proxy Name>.
    std::string ToString() const;

    // JSON form: objects and proxies become their debug text. Integers within 32 bits come back
    // as Int, larger ones as Long; every JSON real as Double.
    nlohmann::json ToJson() const;
    static NativeValue FromJson(const nlohmann::json& json);

    friend bool operator==(const NativeValue& a, const NativeValue& b);

private:
    using Data = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                              std::shared_ptr<const NativeArray>, std::shared_ptr<const NativeMap>,
                              std::shared_ptr<NativeInstance>, std::shared_ptr<NativeProxy>>;
    Data data_;

    template <class T, NativeType kind>
    friend struct NativeScalarTraits;
};

// Boxes every entry of a string-keyed map (std::map, std::unordered_map) or every element of a
// sequence.
template <class M>
NativeMap ToNativeMap(const M& map) {
    NativeMap result;
    for (const auto& [key, value] : map) result.emplace(std::string(key), NativeValue(value));
    return result;
}

template <class R>
NativeArray ToNativeArray(const R& range) {
    NativeArray result;
    for (const auto& value : range) result.emplace_back(value);
    return result;
}

template <class T, NativeType kind>
struct NativeScalarTraits {
    static constexpr NativeType type = kind;
    static std::optional<T> Get(const NativeValue& value);
};

template <>
struct NativeTraits<bool> : NativeScalarTraits<bool, NativeType::Bool> {};
template <>
struct NativeTraits<int32_t> : NativeScalarTraits<int32_t, NativeType::Int> {};
template <>
struct NativeTraits<int64_t> : NativeScalarTraits<int64_t, NativeType::Long> {};
template <>
struct NativeTraits<float> : NativeScalarTraits<float, NativeType::Float> {};
template <>
struct NativeTraits<double> : NativeScalarTraits<double, NativeType::Double> {};
template <>
struct NativeTraits<std::string> : NativeScalarTraits<std::string, NativeType::String> {};
template <>
struct NativeTraits<NativeArray> : NativeScalarTraits<NativeArray, NativeType::Array> {};
template <>
struct NativeTraits<NativeMap> : NativeScalarTraits<NativeMap, NativeType::Map> {};

// Object and proxy handles: nullable, read through the value's accessor.
template <class Handle, NativeType kind, Handle (NativeValue::*read)() const>
struct NativeHandleTraits {
    static constexpr NativeType type = kind;
    static std::optional<Handle> Get(const NativeValue& value) {
        if (value.IsNull()) return Handle();
        if (value.Type() != kind) return std::nullopt;
        return (value.*read)();
    }
};

template <>
struct NativeTraits<NativeValue> {
    static constexpr NativeType type = NativeType::Any;
    static std::optional<NativeValue> Get(const NativeValue& value) { return value; }
};

}  // namespace engine
