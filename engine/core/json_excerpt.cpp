#include "engine/core/json_excerpt.h"

#include <string_view>

namespace engine {

namespace {

// Writes like nlohmann's compact dump, but into a fixed budget: every container writes its opening
// bracket before its members, so recursion goes no deeper than the budget is long.
class ExcerptWriter {
public:
    explicit ExcerptWriter(size_t budget) : budget_(budget) {}

    // False once the budget is spent; `out` then holds exactly the first `budget` bytes.
    bool Write(const nlohmann::json& value) {
        switch (value.type()) {
            case nlohmann::json::value_t::object: {
                if (!Put("{")) return false;
                bool first = true;
                for (auto it = value.begin(); it != value.end(); ++it) {
                    if (!first && !Put(",")) return false;
                    first = false;
                    if (!String(it.key()) || !Put(":") || !Write(it.value())) return false;
                }
                return Put("}");
            }
            case nlohmann::json::value_t::array: {
                if (!Put("[")) return false;
                bool first = true;
                for (const nlohmann::json& item : value) {
                    if (!first && !Put(",")) return false;
                    first = false;
                    if (!Write(item)) return false;
                }
                return Put("]");
            }
            case nlohmann::json::value_t::string:
                return String(value.get_ref<const std::string&>());
            case nlohmann::json::value_t::binary:
                return Put("<binary>");
            default:  // numbers, booleans, null: short
                return Put(value.dump());
        }
    }

    std::string& out() { return out_; }

private:
    bool Put(std::string_view text) {
        if (out_.size() + text.size() <= budget_) {
            out_.append(text);
            return true;
        }
        out_.append(text.substr(0, budget_ - out_.size()));
        return false;
    }

    // Quotes and escapes no more of `text` than can show: each byte writes at least one.
    bool String(const std::string& text) {
        const size_t room = budget_ - out_.size();
        const nlohmann::json shown(text.size() > room ? text.substr(0, room) : text);
        return Put(shown.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

    size_t budget_;
    std::string out_;
};

// Drops a UTF-8 sequence the cut split, so the excerpt stays valid text.
void TrimSplitCharacter(std::string& text) {
    size_t end = text.size();
    size_t start = end;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return;
    const unsigned char lead = static_cast<unsigned char>(text[start - 1]);
    if (lead < 0xC0) return;  // ASCII: nothing was split
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (end - (start - 1) < length) text.resize(start - 1);
}

}  // namespace

std::string JsonExcerpt(const nlohmann::json& value, size_t maxLength) {
    ExcerptWriter writer(maxLength);
    if (writer.Write(value)) return std::move(writer.out());
    std::string excerpt = std::move(writer.out());
    TrimSplitCharacter(excerpt);
    return excerpt + "...";
}

}  // namespace engine
