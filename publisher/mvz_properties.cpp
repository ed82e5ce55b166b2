#include "publisher/mvz_properties.h"

#include "engine/native/local_file.h"
#include "publisher/kit_texts.h"

namespace publisher {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<MVZProperties::Table> MVZProperties::Load(const std::filesystem::path& file) {
    engine::LocalFileResult read = engine::ReadLocalFile(file);
    if (!read.ok) return std::nullopt;
    return Parse(read.bytes);
}

MVZProperties::Table MVZProperties::Parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    Table table;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (Trim(line).empty()) continue;
        size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            table.insert_or_assign(std::string(Trim(line)), std::string(KitTexts::kBlank));
        } else {
            table.insert_or_assign(std::string(Trim(line.substr(0, equals))),
                                   std::string(Trim(line.substr(equals + 1))));
        }
    }
    return table;
}

}  // namespace publisher
