#include "engine/native/property_list.h"

#include <plist/plist.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>

#include "engine/core/log.h"
#include "engine/native/local_file.h"

namespace engine {

namespace {

// Deeper nesting is refused rather than risking the stack on hostile input.
constexpr int kMaxDepth = 256;
// Property-list dates count seconds from 2001-01-01T00:00:00Z.
constexpr int64_t kReferenceDateUnixSeconds = 978307200;

struct PlistFree {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistHandle = std::unique_ptr<void, PlistFree>;

std::string Base64(const char* data, uint64_t length) {
    static const char* alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((length + 2) / 3 * 4);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    for (uint64_t i = 0; i < length; i += 3) {
        uint32_t chunk = uint32_t(bytes[i]) << 16;
        if (i + 1 < length) chunk |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < length) chunk |= bytes[i + 2];
        text += alphabet[(chunk >> 18) & 63];
        text += alphabet[(chunk >> 12) & 63];
        text += i + 1 < length ? alphabet[(chunk >> 6) & 63] : '=';
        text += i + 2 < length ? alphabet[chunk & 63] : '=';
    }
    return text;
}

std::string IsoDate(int32_t seconds, int32_t microseconds) {
    using namespace std::chrono;
    int64_t total = (int64_t(seconds) + kReferenceDateUnixSeconds) * 1000000 + microseconds;
    sys_time<std::chrono::microseconds> when{std::chrono::microseconds(total)};
    auto day = floor<days>(when);
    year_month_day date{day};
    hh_mm_ss<std::chrono::microseconds> time{when - day};
    char text[64];
    int length =
        std::snprintf(text, sizeof(text), "%04d-%02u-%02uT%02d:%02d:%02d", int(date.year()),
                      unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                      int(time.minutes().count()), int(time.seconds().count()));
    std::string result(text, length);
    if (auto fraction = time.subseconds().count()) {
        std::snprintf(text, sizeof(text), ".%06lld", static_cast<long long>(fraction));
        result += text;
    }
    return result + "Z";
}

struct Converter {
    std::string_view document;
    bool tooDeep = false;

    nlohmann::json Convert(plist_t node, int depth) {
        if (depth > kMaxDepth) {
            tooDeep = true;
            return nullptr;
        }
        switch (plist_get_node_type(node)) {
            case PLIST_DICT: {
                nlohmann::json object = nlohmann::json::object();
                plist_dict_iter iter = nullptr;
                plist_dict_new_iter(node, &iter);
                for (;;) {
                    char* key = nullptr;
                    plist_t value = nullptr;
                    plist_dict_next_item(node, iter, &key, &value);
                    if (!value) {
                        std::free(key);
                        break;
                    }
                    object[key ? key : ""] = Convert(value, depth + 1);
                    std::free(key);
                }
                std::free(iter);
                return object;
            }
            case PLIST_ARRAY: {
                nlohmann::json array = nlohmann::json::array();
                uint32_t size = plist_array_get_size(node);
                for (uint32_t i = 0; i < size; ++i)
                    array.push_back(Convert(plist_array_get_item(node, i), depth + 1));
                return array;
            }
            case PLIST_STRING:
            case PLIST_KEY: {
                uint64_t length = 0;
                const char* text = plist_get_string_ptr(node, &length);
                return text ? std::string(text, length) : std::string();
            }
            case PLIST_BOOLEAN: {
                uint8_t value = 0;
                plist_get_bool_val(node, &value);
                return value != 0;
            }
            case PLIST_UINT: {
                // Integers are stored as 64 bits; property lists hold signed values, so read the
                // bits as signed (unsigned values past 2^63 are not told apart).
                uint64_t value = 0;
                plist_get_uint_val(node, &value);
                return static_cast<int64_t>(value);
            }
            case PLIST_UID: {
                uint64_t value = 0;
                plist_get_uid_val(node, &value);
                return value;
            }
            case PLIST_REAL: {
                double value = 0;
                plist_get_real_val(node, &value);
                return value;
            }
            case PLIST_DATE: {
                int32_t seconds = 0, microseconds = 0;
                plist_get_date_val(node, &seconds, &microseconds);
                return IsoDate(seconds, microseconds);
            }
            case PLIST_DATA: {
                uint64_t length = 0;
                const char* data = plist_get_data_ptr(node, &length);
                return Base64(data, data ? length : 0);
            }
            case PLIST_NONE:
                break;
        }
        return nullptr;
    }
};

const char* RootTypeName(plist_type type) {
    switch (type) {
        case PLIST_ARRAY:
            return "an array";
        case PLIST_STRING:
        case PLIST_KEY:
            return "a string";
        case PLIST_BOOLEAN:
            return "a boolean";
        case PLIST_UINT:
        case PLIST_UID:
            return "an integer";
        case PLIST_REAL:
            return "a real";
        case PLIST_DATE:
            return "a date";
        case PLIST_DATA:
            return "data";
        default:
            return "no value";
    }
}

nlohmann::json Fail(std::string_view document, std::string_view why) {
    Log::Error(Str("property list '", document, "': ", why));
    return nlohmann::json::object();
}

}  // namespace

nlohmann::json PropertyList::Parse(std::string_view bytes, std::string_view documentName) {
    if (bytes.empty()) return Fail(documentName, "empty");
    if (bytes.size() > std::numeric_limits<uint32_t>::max()) return Fail(documentName, "too large");
    plist_t raw = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &raw);
    PlistHandle root(raw);
    if (!root) return Fail(documentName, "not a binary or XML property list");
    plist_type type = plist_get_node_type(raw);
    if (type != PLIST_DICT)
        return Fail(documentName, Str("root is ", RootTypeName(type), ", expected a dictionary"));
    Converter converter{documentName};
    nlohmann::json result = converter.Convert(raw, 0);
    if (converter.tooDeep)
        return Fail(documentName, Str("nested deeper than ", kMaxDepth, " levels"));
    return result;
}

nlohmann::json PropertyList::Load(const std::filesystem::path& path) {
    LocalFileResult file = ReadLocalFile(path);
    if (!file.ok) return Fail(path.string(), file.error);
    return Parse(file.bytes, path.string());
}

}  // namespace engine
