#include "engine/core/json_reader.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr size_t kNotTooDeep = std::string_view::npos;

// The offset of the bracket that opens a level beyond `maxDepth`. Brackets count only outside
// strings, and a string ends at its first unescaped quote, exactly where nlohmann's lexer ends it,
// so this agrees with the parser on every text the parser would get that far into.
size_t FindTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return kNotTooDeep;
}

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

// "byte N (line L, column C)" for a zero-based offset.
std::string Where(std::string_view text, size_t offset) {
    const size_t line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
    const size_t lastBreak = text.substr(0, offset).rfind('\n');
    const size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    return Str("byte ", offset, " (line ", line, ", column ", offset - lineStart + 1, ")");
}

JsonParseResult Failure(std::string_view text, std::string_view documentName, size_t offset,
                        std::string_view problem, std::string_view reason) {
    JsonParseResult result;
    result.errorOffset = offset;
    result.error = Str(documentName, ": JSON ", problem, " at ", Where(text, offset));
    if (!reason.empty()) result.error += Str(": ", reason);
    return result;
}

}  // namespace

JsonParseResult JsonReader::Parse(std::string_view text, std::string_view documentName) {
    if (size_t deep = FindTooDeep(text, kMaxDepth); deep != kNotTooDeep)
        return Failure(text, documentName, deep, Str("nested deeper than ", kMaxDepth, " levels"),
                       "");
    JsonParseResult result;
    result.value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!result.value.is_discarded()) return result;
    FailureFinder failure;
    nlohmann::json::sax_parse(text.begin(), text.end(), &failure);
    const size_t offset = std::min(failure.byte > 0 ? failure.byte - 1 : 0, text.size());
    return Failure(text, documentName, offset, "parse error", Reason(failure.what));
}

nlohmann::json JsonReader::ParseOrDiscarded(std::string_view text) {
    if (FindTooDeep(text, kMaxDepth) != kNotTooDeep)
        return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace engine
