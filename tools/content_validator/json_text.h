#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tools {

// The text at `key` of a JSON object, or `otherwise` when `node` is no object or holds no text
// there. The rules read templates that may be broken in any way; a wrongly typed value is
// reported by the template load, and must not stop the rules that only look.
inline std::string TextField(const nlohmann::json& node, std::string_view key,
                             std::string otherwise = {}) {
    if (!node.is_object()) return otherwise;
    auto value = node.find(key);
    return value != node.end() && value->is_string() ? value->get<std::string>() : otherwise;
}

}  // namespace tools
