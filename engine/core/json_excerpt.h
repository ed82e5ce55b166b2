#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// How much of a value an error message quotes.
constexpr size_t kJsonExcerptLength = 80;

// The value written as compact JSON, cut after `maxLength` bytes (at a character boundary) with
// "..." appended. Writing stops where the cut falls, so a huge or deeply nested value costs no more
// than its excerpt. Text that is not UTF-8 is written with U+FFFD; never throws.
std::string JsonExcerpt(const nlohmann::json& value, size_t maxLength = kJsonExcerptLength);

}  // namespace engine
