/*
 * Measures and cuts text for a typewriter effect, stepping through it by whole markup tags and
 * whole UTF-8 sequences. Both public functions use the same two helpers, so a count from
 * TypedTextLength is a valid `visible` for TypedTextPrefix.
 */
#include "engine/tween/typed_text.h"

#include <cctype>
#include <vector>

namespace engine {

namespace {

// Bytes of the UTF-8 sequence starting at text[i]; a stray or truncated byte counts as one.
size_t CodePointBytes(std::string_view text, size_t i) {
    // Plain char may be signed, which would make lead bytes negative and fail the range tests
    // below.
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t n = 1;
    // A lead of 0xE2 gives 3 bytes; ASCII, stray continuation bytes and 0xF8 upwards stay at 1.
    if (lead >= 0xF0 && lead < 0xF8) {
        n = 4;
    } else if (lead >= 0xE0) {
        n = lead < 0xF0 ? 3 : 1;
    } else if (lead >= 0xC0) {
        n = 2;
    }
    if (i + n > text.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

struct Tag {
    size_t bytes = 0;  // 0: not a tag
    std::string name;
    bool closing = false;
    bool selfClosing = false;
};

// A markup tag at text[i]: "<name...>", "</name>" or "<name .../>", name made of letters.
Tag ReadTag(std::string_view text, size_t i) {
    Tag tag;
    if (text[i] != '<') return tag;
    size_t j = i + 1;
    if (j < text.size() && text[j] == '/') {
        tag.closing = true;
        ++j;
    }
    const size_t nameStart = j;
    while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
    // No letter follows, as in "<3": bytes is still 0, so the '<' is typed as a character.
    if (j == nameStart) return tag;
    tag.name = std::string(text.substr(nameStart, j - nameStart));
    while (j < text.size() && text[j] != '>') {
        // In "<b or <i>" the first '<' becomes ordinary text and the later tag is still found.
        if (text[j] == '<' || text[j] == '\n') return {};
        ++j;
    }
    if (j >= text.size()) return {};
    tag.selfClosing = text[j - 1] == '/';
    tag.bytes = j + 1 - i;
    return tag;
}

}  // namespace

size_t TypedTextLength(std::string_view text, bool richText) {
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        if (richText) {
            if (Tag tag = ReadTag(text, i); tag.bytes) {
                i += tag.bytes;
                continue;
            }
        }
        i += CodePointBytes(text, i);
        ++count;
    }
    return count;
}

std::string TypedTextPrefix(std::string_view text, size_t visible, bool richText) {
    std::string out;
    std::vector<std::string> open;
    size_t shown = 0;
    size_t i = 0;
    while (i < text.size() && shown < visible) {
        if (richText) {
            if (Tag tag = ReadTag(text, i); tag.bytes) {
                if (tag.closing) {
                    // Drops the innermost open tag of that name; a closing tag without a match is
                    // still copied to the output.
                    for (size_t k = open.size(); k-- > 0;) {
                        if (open[k] == tag.name) {
                            open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                            break;
                        }
                    }
                } else if (!tag.selfClosing) {
                    open.push_back(tag.name);
                }
                out.append(text.substr(i, tag.bytes));
                i += tag.bytes;
                continue;
            }
        }
        const size_t n = CodePointBytes(text, i);
        out.append(text.substr(i, n));
        i += n;
        ++shown;
    }
    // The loop stops at the last visible character, before any tags after it. For "<b>hi</b>" with
    // `visible` 2, this returns the whole text with its own "</b>".
    if (shown >= TypedTextLength(text, richText)) return std::string(text);
    // Innermost first: open b, then i, ends in "</i></b>". Only names are kept, so attributes do
    // not reach the closing tag.
    for (size_t k = open.size(); k-- > 0;) out += "</" + open[k] + ">";
    return out;
}

}  // namespace engine
