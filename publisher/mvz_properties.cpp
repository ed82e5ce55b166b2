/*
 * Turns key=value text into a sorted table; Load reads the whole file and hands its bytes to
 * Parse.
 */
#include "publisher/mvz_properties.h"

#include "engine/native/local_file.h"
#include "publisher/kit_text.h"
#include "publisher/kit_texts.h"

namespace publisher {

std::optional<MVZProperties::Table> MVZProperties::Load(const std::filesystem::path& file) {
    engine::LocalFileResult read = engine::ReadLocalFile(file);
    if (!read.ok) return std::nullopt;
    return Parse(read.bytes);
}

MVZProperties::Table MVZProperties::Parse(std::string_view text) {
    // Left in place, the mark would become part of the first key, and looking that key up would
    // fail.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    Table table;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline takes the rest; npos + 1 would wrap to 0 and the loop
        // would never end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (TrimSpace(line).empty()) continue;
        size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            table.insert_or_assign(std::string(TrimSpace(line)), std::string(KitTexts::kBlank));
        } else {
            // "url=a=b" gives the key "url" and the value "a=b".
            table.insert_or_assign(std::string(TrimSpace(line.substr(0, equals))),
                                   std::string(TrimSpace(line.substr(equals + 1))));
        }
    }
    return table;
}

}  // namespace publisher
