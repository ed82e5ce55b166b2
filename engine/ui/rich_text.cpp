/*
 * Splits marked-up text into runs of one style each. Parse walks the bytes and asks ReadTag about
 * each '<'; a tag that applies ends the current run, updates the open bold, italic, colour and
 * size state, and sets the style for what follows. Whatever ReadTag rejects is copied as ordinary
 * text. StripTags joins the runs that Parse returns, so both agree on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {

struct Tag {
    enum class Kind { Bold, Italic, Color, Size };
    Kind kind;
    bool closing = false;
    Color color;
    int size = 0;
    size_t length = 0;  // bytes of the whole tag
};

std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"white", Color::White()},
        {"black", Color::Black()},
        {"red", Color::Red()},
        {"green", Color(0, 0.5f, 0, 1)},
        {"lime", Color::Green()},
        {"blue", Color::Blue()},
        {"yellow", Color::Yellow()},
        {"cyan", Color::Cyan()},
        {"magenta", Color::Magenta()},
        {"grey", Color::Gray()},
        {"gray", Color::Gray()},
        {"orange", Color(1, 0.65f, 0, 1)},
        {"purple", Color(0.5f, 0, 0.5f, 1)},
        {"brown", Color(0.65f, 0.16f, 0.16f, 1)},
    };
    // The match is exact and case-sensitive: "Red" finds nothing, so its tag stays visible as
    // text.
    for (const Named& n : kNames)
        if (name == n.name) return n.color;
    return std::nullopt;
}

// The tag starting at text[i] ('<'), if it is one we know and well-formed.
std::optional<Tag> ReadTag(std::string_view text, size_t i) {
    const size_t close = text.find('>', i);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(i + 1, close - i - 1);
    Tag tag{};
    // Both brackets count: for "<b>" at i = 0, close is 2 and the length is 3, which is how far
    // Parse skips.
    tag.length = close - i + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body, value;
    if (const size_t eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        // Only a matching pair of quotes is removed; the size check keeps a lone quote from
        // serving as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    if (name == "b") {
        tag.kind = Tag::Kind::Bold;
    } else if (name == "i") {
        tag.kind = Tag::Kind::Italic;
    } else if (name == "color" || name == "colour") {
        tag.kind = Tag::Kind::Color;
    } else if (name == "size") {
        tag.kind = Tag::Kind::Size;
    } else {
        return std::nullopt;
    }
    const bool takesValue = tag.kind == Tag::Kind::Color || tag.kind == Tag::Kind::Size;
    // A closing tag must be the bare name. The sizes are equal only without an '=', so
    // "</color=red>" is rejected.
    if (tag.closing)
        return value.empty() && name.size() == body.size() ? std::optional(tag) : std::nullopt;
    // Colour and size need a value, bold and italic must have none: "<size>" and "<b=1>" are both
    // rejected.
    if (takesValue != !value.empty()) return std::nullopt;
    if (tag.kind == Tag::Kind::Color) {
        if (!value.empty() && value.front() == '#') {
            if (!Color::FromHex(value, tag.color)) return std::nullopt;
        } else if (auto named = NamedColor(value)) {
            tag.color = *named;
        } else {
            return std::nullopt;
        }
    } else if (tag.kind == Tag::Kind::Size) {
        const char* end = value.data() + value.size();
        auto [ptr, ec] = std::from_chars(value.data(), end, tag.size);
        // The number must use up the whole value: "12px" stops at 'p' and is rejected.
        if (ec != std::errc() || ptr != end || tag.size <= 0 || tag.size > 512) return std::nullopt;
    }
    return tag;
}

}  // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view text) {
    std::vector<RichTextRun> runs;
    RichTextRun current;
    // Counters are enough for nested bold and italic, and closing tags match by kind alone, so
    // "<b><i></b></i>" works.
    int bold = 0, italic = 0;
    // Stacks bring back the outer value: "<size=20>a<size=30>b</size>c" sets a at 20, b at 30 and
    // c at 20 again.
    std::vector<Color> colors;
    std::vector<int> sizes;
    // Empty stretches give no run, so "<b></b>" yields an empty list. Only the text is cleared;
    // the style stays until restyle.
    auto flush = [&] {
        if (current.text.empty()) return;
        runs.push_back(current);
        current.text.clear();
    };
    auto restyle = [&] {
        current.bold = bold > 0;
        current.italic = italic > 0;
        current.hasColor = !colors.empty();
        current.color = colors.empty() ? Color() : colors.back();
        current.size = sizes.empty() ? 0 : sizes.back();
    };
    for (size_t i = 0; i < text.size();) {
        std::optional<Tag> tag = text[i] == '<' ? ReadTag(text, i) : std::nullopt;
        if (tag) {
            int* counter = tag->kind == Tag::Kind::Bold     ? &bold
                           : tag->kind == Tag::Kind::Italic ? &italic
                                                            : nullptr;
            bool applies = true;
            // With nothing open the closing tag is kept as text, which also keeps pop_back from
            // running on an empty vector.
            if (tag->closing) {
                if (counter) {
                    applies = *counter > 0;
                } else if (tag->kind == Tag::Kind::Color) {
                    applies = !colors.empty();
                } else {
                    applies = !sizes.empty();
                }
            }
            if (applies) {
                // Must come before restyle, or the text ahead of the tag would take the new style.
                flush();
                if (counter) {
                    *counter += tag->closing ? -1 : 1;
                } else if (tag->kind == Tag::Kind::Color) {
                    tag->closing ? colors.pop_back() : colors.push_back(tag->color);
                } else {
                    tag->closing ? sizes.pop_back() : sizes.push_back(tag->size);
                }
                restyle();
                i += tag->length;
                continue;
            }
        }
        // Only one byte is taken, so a valid tag inside a rejected one is still found: "<x<b>"
        // shows "<x" and then turns bold on.
        current.text.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const RichTextRun& run : Parse(text)) out += run.text;
    return out;
}

}  // namespace engine
