/*
 * Turns a binary or XML property list into a JSON object. Bytes, from the caller or read from a
 * file, pass a size check and a scan for dictionary keys holding NUL, are parsed by libplist into
 * a node tree, and are then converted recursively. The tree is owned for the length of the parse,
 * and the JSON copies what it needs from it. Each failure is logged with the document's name and
 * yields an empty object, so the result alone does not tell a failure from an empty dictionary.
 */
#include "engine/native/property_list.h"

#include <plist/plist.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/native/local_file.h"

namespace engine {

namespace {

// Deeper nesting is refused rather than risking the stack on hostile input.
constexpr int kMaxDepth = 256;
// Property-list dates count seconds from 2001-01-01T00:00:00Z.
constexpr int64_t kReferenceDateUnixSeconds = 978307200;

// Frees a whole tree through its root. Nodes reached during conversion belong to that tree and
// must not be freed one by one.
struct PlistFree {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistHandle = std::unique_ptr<void, PlistFree>;

// Packs three bytes into 24 bits and writes them as four 6-bit digits, with = for each missing
// byte. The single byte 0x4D gives the chunk 0x4D0000, digits 19 and 16, and the text TQ==. A
// length of 0 reads nothing, so data may then be null.
std::string Base64(const char* data, uint64_t length) {
    static const char* alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((length + 2) / 3 * 4);
    // Plain char may be signed; without this cast a byte of 0x80 or more would be sign-extended
    // and spoil the chunk.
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

// Writes a UTC time from an offset to the 2001 reference date: 0 seconds gives
// 2001-01-01T00:00:00Z. A fraction appears only when it is not zero, as six digits, so 500000
// microseconds adds .500000.
std::string IsoDate(int32_t seconds, int32_t microseconds) {
    using namespace std::chrono;
    // Widened before the sum and the multiplication, since microseconds since 1970 far exceed 32
    // bits.
    int64_t total = (int64_t(seconds) + kReferenceDateUnixSeconds) * 1000000 + microseconds;
    sys_time<std::chrono::microseconds> when{std::chrono::microseconds(total)};
    // Floor rounds toward the past, which keeps the time of day non-negative before 1970: an
    // offset of -978307201 seconds is one second before that year and gives 1969-12-31T23:59:59Z.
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

// libplist aborts (an assert) when asked for a dictionary key that holds a NUL character, which a
// binary property list can encode. Such documents are found before libplist reads their keys, by
// walking the object table: bplist00 ends with a 32-byte trailer (offset size, reference size,
// object count, top object, offset table position), and a dictionary object lists its key
// references before its value references. Anything malformed here is left for libplist to refuse.
class BinaryKeyCheck {
public:
    explicit BinaryKeyCheck(std::string_view bytes) : bytes_(bytes) {}

    bool HasKeyWithNul() {
        constexpr size_t kHeader = 8, kTrailer = 32;
        // XML lists and files too short for header and trailer end here with no finding.
        if (bytes_.size() < kHeader + kTrailer || bytes_.substr(0, 8) != "bplist00") return false;
        // Objects and the offset table must lie before the trailer, so this is the upper bound for
        // the reads that follow.
        end_ = bytes_.size() - kTrailer;
        const size_t trailer = end_;
        offsetSize_ = Byte(trailer + 6);
        refSize_ = Byte(trailer + 7);
        const uint64_t objects = Read(trailer + 8, 8);
        const uint64_t table = Read(trailer + 24, 8);
        // Dividing avoids the overflow that multiplying the object count by the offset size could
        // cause. With end_ at 68, the table at 60 and 1-byte offsets, at most 8 objects pass. This
        // keeps every table read in bounds and limits the size of keyState_ by that of the file.
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8 || table > end_ ||
            objects > (end_ - table) / offsetSize_)
            return false;
        table_ = static_cast<size_t>(table);
        objects_ = static_cast<size_t>(objects);
        keyState_.assign(objects_, kUnchecked);
        // Scans the table in order instead of following references from the top object, so
        // reference cycles and deep nesting cost nothing extra.
        for (size_t i = 0; i < objects_; ++i)
            if (DictHasKeyWithNul(ObjectOffset(i))) return true;
        return false;
    }

private:
    enum : uint8_t { kUnchecked, kClean, kHasNul };

    // Does no bounds check; callers compare the position with the end first.
    uint8_t Byte(size_t at) const { return static_cast<uint8_t>(bytes_[at]); }
    uint64_t Read(size_t at, size_t size) const {  // big-endian
        uint64_t value = 0;
        // The bytes 01 02 give 1 * 256 + 2 = 258. Sizes up to 8 fit the result.
        for (size_t i = 0; i < size; ++i) value = value << 8 | Byte(at + i);
        return value;
    }
    uint64_t ObjectOffset(size_t index) const {
        return Read(table_ + index * offsetSize_, offsetSize_);
    }

    // The element count after a marker whose low nibble is 0xF: an integer object follows.
    bool Count(uint64_t marker, size_t& pos, uint64_t& count) const {
        // Expects pos just after the marker and leaves it at the first byte of the contents.
        // Marker 0xD3 means 3 entries and pos stays; 0xDF followed by 0x10 0x14 means a 1-byte
        // integer, so the count is 20 and pos moves on by 2.
        count = marker & 0xF;
        if (count != 0xF) return true;
        if (pos >= end_ || Byte(pos) >> 4 != 0x1) return false;
        const size_t size = size_t(1) << (Byte(pos) & 0xF);
        // Since pos is below end_, the subtraction cannot wrap. Integers wider than 8 bytes are
        // refused because Read returns 64 bits.
        if (size > 8 || end_ - pos - 1 < size) return false;
        count = Read(pos + 1, size);
        pos += 1 + size;
        return true;
    }

    bool DictHasKeyWithNul(uint64_t offset) {
        if (offset >= end_ || Byte(offset) >> 4 != 0xD) return false;
        size_t pos = static_cast<size_t>(offset) + 1;
        uint64_t count = 0;
        if (!Count(Byte(offset), pos, count)) return false;
        // Only the first count references are keys; the values after them are not visited. A
        // false, huge count stops where the bytes run out, and pos never passes end_, so the
        // difference cannot wrap.
        for (uint64_t k = 0; k < count && end_ - pos >= refSize_; ++k, pos += refSize_) {
            const uint64_t ref = Read(pos, refSize_);
            // The reference indexes both the offset table and keyState_, so it must be below the
            // object count.
            if (ref < objects_ && KeyHasNul(static_cast<size_t>(ref))) return true;
        }
        return false;
    }

    bool KeyHasNul(size_t index) {
        // Many dictionaries may refer to the same key string; remembering the answer means each
        // string is scanned once, however often it is used.
        if (keyState_[index] == kUnchecked) keyState_[index] = StringHasNul(ObjectOffset(index));
        return keyState_[index] == kHasNul;
    }

    uint8_t StringHasNul(uint64_t offset) const {
        if (offset >= end_) return kClean;
        const uint8_t marker = Byte(offset);
        const bool ascii = marker >> 4 == 0x5, utf16 = marker >> 4 == 0x6;
        if (!ascii && !utf16) return kClean;
        size_t pos = static_cast<size_t>(offset) + 1;
        uint64_t length = 0;
        if (!Count(marker, pos, length)) return kClean;
        const size_t unit = utf16 ? 2 : 1;
        // The length counts bytes for ASCII and 2-byte units for UTF-16, and is cut to what fits
        // before the trailer.
        const size_t units = static_cast<size_t>(std::min<uint64_t>(length, (end_ - pos) / unit));
        // In UTF-16 a single zero byte is normal: the letter A is 00 41. Only a unit with both
        // bytes zero is NUL.
        for (size_t i = 0; i < units; ++i)
            if (Byte(pos + i * unit) == 0 && (ascii || Byte(pos + i * unit + 1) == 0))
                return kHasNul;
        return kClean;
    }

    std::string_view bytes_;
    size_t end_ = 0;  // where the trailer starts
    size_t offsetSize_ = 0, refSize_ = 0, table_ = 0, objects_ = 0;
    std::vector<uint8_t> keyState_;  // per object, when used as a key
};

struct Converter {
    std::string_view document;
    bool tooDeep = false;

    nlohmann::json Convert(plist_t node, int depth) {
        // The root has depth 0, so nodes down to depth 256 are converted and one at 257 sets the
        // flag. The null returned here is only a filler, because Parse discards the whole result
        // once the flag is set.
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
                    // A null value marks the end of the dictionary.
                    if (!value) {
                        std::free(key);
                        break;
                    }
                    // Assigning by key means that a repeated key keeps its last value. JSON copies
                    // the key text, so the buffer libplist allocated for it is freed right after.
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
                // The text is copied with its stated length, so a NUL inside a string value does
                // not cut it short.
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
                // A stored pattern of 64 one bits therefore reads as -1.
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
                // JSON has no date or binary type, so dates become ISO text and data becomes
                // Base64 text; the reader has to know which strings to decode.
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
    // The parser takes a 32-bit length; without this check the cast below would silently drop the
    // high bits, and a document of 2^32 + 10 bytes would be parsed as 10.
    if (bytes.size() > std::numeric_limits<uint32_t>::max()) return Fail(documentName, "too large");
    if (BinaryKeyCheck(bytes).HasKeyWithNul())
        return Fail(documentName, "a dictionary key holds a NUL character");
    plist_t raw = nullptr;
    // The return code is not used: a root that is still null signals the failure.
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &raw);
    // Takes ownership at once, so each return below frees the tree.
    PlistHandle root(raw);
    if (!root) return Fail(documentName, "not a binary or XML property list");
    plist_type type = plist_get_node_type(raw);
    // Callers get a JSON object in every case, so a list with another root is refused rather than
    // wrapped.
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
    // The path serves as the document name, and the reader's own error text becomes the logged
    // reason.
    if (!file.ok) return Fail(path.string(), file.error);
    return Parse(file.bytes, path.string());
}

}  // namespace engine
