#pragma once

#include <string>
#include <variant>

namespace engine {

// A boxed argument for methods called by name (persistent event listeners, animation events).
using Value = std::variant<std::monostate, bool, int, float, std::string>;

template <class T>
concept BoxableValue = std::is_same_v<T, bool> || std::is_same_v<T, int> ||
    std::is_same_v<T, float> || std::is_same_v<T, std::string>;

// Reads a boxed value as T, converting between numbers and bools; strings only as strings.
template <class T>
bool UnboxValue(const Value& value, T& out) {
    if (auto* v = std::get_if<T>(&value)) {
        out = *v;
        return true;
    }
    if constexpr (std::is_arithmetic_v<T>) {
        if (auto* b = std::get_if<bool>(&value)) return out = static_cast<T>(*b), true;
        if (auto* i = std::get_if<int>(&value)) return out = static_cast<T>(*i), true;
        if (auto* f = std::get_if<float>(&value)) {
            // A float beyond int (or NaN) has no int value, and converting it is undefined.
            if constexpr (std::is_same_v<T, int>)
                if (!(*f >= -2147483648.0f && *f < 2147483648.0f)) return false;
            return out = static_cast<T>(*f), true;
        }
    }
    return false;
}

}  // namespace engine
