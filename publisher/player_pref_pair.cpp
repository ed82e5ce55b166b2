/*
 * Turns an entry's value into text according to its native type, with JSON for the types that have
 * no case of their own.
 */
#include "publisher/player_pref_pair.h"

#include <charconv>

#include "engine/native/json_text.h"
#include "publisher/kit_text.h"

namespace publisher {

namespace {

template <class F>
std::string ShortestText(F value) {
    char buffer[64];
    // Without a format argument, to_chars writes the fewest digits that read back as the same
    // value.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::string PlayerPrefPair::ValueText() const {
    switch (Value.Type()) {
        case engine::NativeType::Null:
            return {};
        case engine::NativeType::String:
            return Value.AsString();
        case engine::NativeType::Bool:
            return BoolText(Value.AsBool());
        case engine::NativeType::Int:
        case engine::NativeType::Long:
            return std::to_string(Value.AsLong());
        // Kept apart from Double because widening first would expose float rounding: 0.1f gives
        // "0.1" here, but 0.10000000149011612 as a double.
        case engine::NativeType::Float:
            return ShortestText(Value.AsFloat());
        case engine::NativeType::Double:
            return ShortestText(Value.AsDouble());
        default:
            return engine::JsonText::Write(Value.ToJson());
    }
}

}  // namespace publisher
