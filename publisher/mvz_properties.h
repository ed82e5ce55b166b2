#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace publisher {

// key=value properties files. One entry per non-blank line; the line splits at its first "=" only,
// so values may contain "=" (base64 padding, URL queries). A line without "=" is a key whose value
// is the blank text. Keys and values are trimmed; there is no comment syntax or escaping; a later
// line replaces an earlier one with the same key.
class MVZProperties {
public:
    using Table = std::map<std::string, std::string>;

    // None when the file cannot be read.
    static std::optional<Table> Load(const std::filesystem::path& file);
    static Table Parse(std::string_view text);
};

}  // namespace publisher
