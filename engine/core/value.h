#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>

namespace engine {

// An event argument of any other type, lent to a method called by name. It points at the raising
// event's own argument, so it is valid only during that call and is never stored or written out.
struct BorrowedValue {
    const void* pointer = nullptr;
    std::type_index type = std::type_index(typeid(void));
};

// A boxed argument for methods called by name (persistent event listeners, animation events).
// Templates and clips give only bool/int/float/string; a borrowed value comes from a live event.
using Value = std::variant<std::monostate, bool, int, float, std::string, BorrowedValue>;

template <class T>
concept BoxableValue = std::is_same_v<T, bool> || std::is_same_v<T, int> ||
    std::is_same_v<T, float> || std::is_same_v<T, std::string>;

// The lent argument as a T, or null when the value lends nothing or something of another type.
template <class T>
const T* BorrowedAs(const Value& value) {
    const auto* borrowed = std::get_if<BorrowedValue>(&value);
    if (!borrowed || !borrowed->pointer || borrowed->type != std::type_index(typeid(T)))
        return nullptr;
    return static_cast<const T*>(borrowed->pointer);
}

// Reads a boxed value as T, converting between numbers and bools; strings only as strings. A lent
// value is read with BorrowedAs.
template <class T>
bool UnboxValue(const Value& value, T& out) {
    if constexpr (BoxableValue<T>) {
        if (auto* v = std::get_if<T>(&value)) {
            out = *v;
            return true;
        }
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
