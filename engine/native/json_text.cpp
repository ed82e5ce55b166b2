#include "engine/native/json_text.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

// nlohmann's message starts with its own tag and position; keep only the reason after them.
std::string Reason(const std::string& what) {
    const std::string marker = ": ";
    size_t column = what.find("column ");
    size_t start = column == std::string::npos ? what.find(marker) : what.find(marker, column);
    return start == std::string::npos ? what : what.substr(start + marker.size());
}

}  // namespace

JsonParseResult JsonText::Parse(std::string_view text, std::string_view documentName) {
    JsonParseResult result;
    try {
        result.value = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // `byte` counts from 1; past the end it is one more than the length.
        size_t offset = std::min(error.byte > 0 ? error.byte - 1 : 0, text.size());
        size_t line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
        size_t lastBreak = text.substr(0, offset).rfind('\n');
        size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
        size_t column = offset - lineStart + 1;
        result.value = nullptr;
        result.errorOffset = offset;
        result.error = Str(documentName, ": JSON parse error at byte ", offset, " (line ", line,
                           ", column ", column, "): ", Reason(error.what()));
    }
    return result;
}

std::string JsonText::Write(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
