/*
 * Forwards parsing to JsonReader and writes through nlohmann's dump, whose replace handler avoids
 * the exception for invalid UTF-8.
 */
#include "engine/native/json_text.h"

namespace engine {

JsonParseResult JsonText::Parse(std::string_view text, std::string_view documentName) {
    return JsonReader::Parse(text, documentName);
}

std::string JsonText::Write(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
