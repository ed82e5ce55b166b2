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
    if (start != std::string::npos) return what.substr(start + marker.size());
    // Messages without a position ("[json.exception.out_of_range.406] number overflow ...").
    size_t tag = what.rfind('[', 0) == 0 ? what.find("] ") : std::string::npos;
    return tag == std::string::npos ? what : what.substr(tag + 2);
}

// Where and why parsing stops. A number too large for a double fails as out_of_range, which is not
// a parse_error and carries no position, so every failure is read through the SAX interface, which
// is told the position of each kind.
class FailureFinder : public nlohmann::json_sax<nlohmann::json> {
public:
    size_t byte = 0;  // counts from 1; past the end it is one more than the length
    std::string what;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        byte = position;
        what = error.what();
        return false;
    }
};

}  // namespace

JsonParseResult JsonText::Parse(std::string_view text, std::string_view documentName) {
    JsonParseResult result;
    result.value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!result.value.is_discarded()) return result;
    FailureFinder failure;
    nlohmann::json::sax_parse(text.begin(), text.end(), &failure);
    size_t offset = std::min(failure.byte > 0 ? failure.byte - 1 : 0, text.size());
    size_t line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
    size_t lastBreak = text.substr(0, offset).rfind('\n');
    size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    size_t column = offset - lineStart + 1;
    result.value = nullptr;
    result.errorOffset = offset;
    result.error = Str(documentName, ": JSON parse error at byte ", offset, " (line ", line,
                       ", column ", column, "): ", Reason(failure.what));
    return result;
}

std::string JsonText::Write(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
