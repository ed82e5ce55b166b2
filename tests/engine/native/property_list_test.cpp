/*
 * Feeds property lists to PropertyList and checks both the JSON it returns and the errors it logs.
 * Input is either a node tree built and serialised with libplist or, where libplist's own calls
 * would not do, bytes put together by hand. Refused input shows in two ways at once, as an empty
 * JSON object and as a logged error, so the LogCapture has to exist before the call under test.
 * The cases that do not depend on the form run once as XML and once as binary.
 */
#include "engine/native/property_list.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "test_files.h"

namespace engine {
namespace {

enum class Form { Xml, Binary };

// Takes over `root`: the whole tree is freed here, so the caller must not use the node afterwards.
std::string Serialize(plist_t root, Form form) {
    char* bytes = nullptr;
    uint32_t length = 0;
    if (form == Form::Xml) {
        plist_to_xml(root, &bytes, &length);
    } else {
        plist_to_bin(root, &bytes, &length);
    }
    // Copied by length, because the binary form contains NUL bytes that would cut a C string
    // short.
    std::string result(bytes, length);
    std::free(bytes);
    plist_free(root);
    return result;
}

// Every value kind a configuration file may hold.
plist_t ConfigFixture() {
    // A node set into a dictionary or appended to an array belongs to that container from then on,
    // so freeing the root frees them all.
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "app_name", plist_new_string("Brawl"));
    plist_dict_set_item(root, "count", plist_new_uint(42));
    // The cast stores -5 as 2^64 - 5, and kExpected wants -5 back, so the reader has to restore
    // the sign.
    plist_dict_set_item(root, "offset", plist_new_uint(static_cast<uint64_t>(int64_t{-5})));
    plist_dict_set_item(root, "ratio", plist_new_real(0.1));
    plist_dict_set_item(root, "enabled", plist_new_bool(1));
    // 2002-01-01T01:01:01Z, counted from 2001-01-01.
    plist_dict_set_item(root, "since", plist_new_date(365 * 86400 + 3661, 0));
    // The length is explicit because the data starts with a NUL. The bytes 00 01 68 69 are
    // "AAFoaQ==" in base64.
    plist_dict_set_item(root, "blob", plist_new_data("\x00\x01hi", 4));
    plist_t list = plist_new_array();
    plist_array_append_item(list, plist_new_string("a"));
    plist_array_append_item(list, plist_new_uint(2));
    plist_dict_set_item(root, "list", list);
    plist_t inner = plist_new_dict();
    plist_dict_set_item(inner, "deep", plist_new_bool(0));
    plist_dict_set_item(root, "inner", inner);
    return root;
}

// nlohmann reads a braced list as an object when each element is a pair led by a string, and as an
// array otherwise. So {"a", 2} is an array, and the extra braces around "deep" make an object.
const nlohmann::json kExpected = {
    {"app_name", "Brawl"}, {"count", 42},      {"offset", -5},
    {"ratio", 0.1},        {"enabled", true},  {"since", "2002-01-01T01:01:01Z"},
    {"blob", "AAFoaQ=="},  {"list", {"a", 2}}, {"inner", {{"deep", false}}},
};

class PropertyListFormTest : public ::testing::TestWithParam<Form> {};

TEST_P(PropertyListFormTest, ReadsEveryValueKindOfADictionary) {
    LogCapture log;
    nlohmann::json config =
        PropertyList::Parse(Serialize(ConfigFixture(), GetParam()), "sdk.plist");
    EXPECT_EQ(config, kExpected);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_P(PropertyListFormTest, ArrayRootGivesEmptyObjectAndAnError) {
    plist_t root = plist_new_array();
    plist_array_append_item(root, plist_new_string("x"));
    LogCapture log;
    nlohmann::json config = PropertyList::Parse(Serialize(root, GetParam()), "list.plist");
    EXPECT_EQ(config, nlohmann::json::object());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "list.plist"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "root is an array"));
}

INSTANTIATE_TEST_SUITE_P(Forms, PropertyListFormTest, ::testing::Values(Form::Xml, Form::Binary),
                         [](const auto& info) {
                             return std::string(info.param == Form::Xml ? "Xml" : "Binary");
                         });

TEST(PropertyListTest, BinaryDatesKeepFractionsOfASecond) {
    plist_t root = plist_new_dict();
    // The second argument is in microseconds, so 500000 is half a second. The binary form is used
    // because an XML date is written in whole seconds.
    plist_dict_set_item(root, "at", plist_new_date(0, 500000));
    nlohmann::json config = PropertyList::Parse(Serialize(root, Form::Binary), "date.plist");
    EXPECT_EQ(config["at"], "2001-01-01T00:00:00.500000Z");
}

TEST(PropertyListTest, UnreadableBytesGiveEmptyObjectAndAnError) {
    // Plain text, a binary header with garbage behind it, XML that breaks off, and no bytes at
    // all. The first needs its length, 19 characters of text plus 3 raw bytes.
    const std::string cases[] = {
        std::string("not a plist at all \x01\x02\xff", 22),
        "bplist00garbage-after-the-magic",
        "<?xml version=\"1.0\"?><plist><dict><key>a</key>",
        "",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        LogCapture log;
        EXPECT_EQ(PropertyList::Parse(bytes, "broken.plist"), nlohmann::json::object());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.plist"));
    }
}

// A binary property list of one dictionary holding one pair; `key` and `value` are whole string
// objects (marker byte, then the characters).
std::string OnePairBinary(const std::string& key, const std::string& value) {
    std::string out = "bplist00";
    // The dictionary is object 0, at offset 8 right after the header; its key is object 1 and its
    // value object 2.
    out += std::string("\xD1\x01\x02", 3);
    const size_t keyAt = out.size();
    out += key;
    const size_t valueAt = out.size();
    out += value;
    const size_t table = out.size();
    // One-byte offsets of the three objects, so the file must stay below 256 bytes. For "Rok" and
    // "Qv" they are 8, 11 and 14, and the table itself starts at 16.
    out += {char(8), char(keyAt), char(valueAt)};
    out += std::string(6, '\0') + "\x01\x01";
    // The trailer ends in three big-endian 64-bit numbers: the object count, the index of the root
    // object and the offset of the table.
    for (uint64_t field : {uint64_t{3}, uint64_t{0}, uint64_t{table}})
        for (int shift = 56; shift >= 0; shift -= 8) out += char(field >> shift & 0xFF);
    return out;
}

TEST(PropertyListTest, KeysHoldingNulAreRefusedAndValuesKeepTheirs) {
    using namespace std::string_literals;
    // String objects: marker 0x5n is n ASCII characters ('Q' = 1, 'R' = 2, 'S' = 3), 0x6n is n
    // UTF-16 code units ('b' = 2).
    ASSERT_EQ(PropertyList::Parse(OnePairBinary("Rok", "Qv"), "pair.plist"),
              (nlohmann::json{{"ok", "v"}}));
    // The same kind of key in both encodings: a, NUL, b in ASCII and a, NUL in UTF-16. The s
    // suffix keeps the characters behind the first NUL.
    for (const std::string& key : {"Sa\0b"s, "b\0a\0\0"s}) {
        LogCapture log;
        EXPECT_EQ(PropertyList::Parse(OnePairBinary(key, "Qv"), "keys.plist"),
                  nlohmann::json::object());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "keys.plist': a dictionary key holds a NUL"));
    }
    // A NUL in a value is no reason to refuse the document.
    const nlohmann::json withNulValue = PropertyList::Parse(OnePairBinary("Rok", "Sx\0y"s), "v");
    EXPECT_TRUE(withNulValue.contains("ok") && withNulValue["ok"].is_string()) << withNulValue;
}

TEST(PropertyListTest, HostileNestingIsRefused) {
    plist_t node = plist_new_array();
    // `node` stays on the outermost array while this pointer moves inward, which gives 401 arrays
    // inside one another.
    plist_t innermost = node;
    for (int i = 0; i < 400; ++i) {
        plist_t child = plist_new_array();
        plist_array_append_item(innermost, child);
        innermost = child;
    }
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "nest", node);
    LogCapture log;
    EXPECT_EQ(PropertyList::Parse(Serialize(root, Form::Binary), "deep.plist"),
              nlohmann::json::object());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper"));
}

TEST(PropertyListTest, LoadsFilesAndReportsMissingOnes) {
    TempFolder folder;
    auto file = folder.Write("sdk.plist", Serialize(ConfigFixture(), Form::Binary));
    EXPECT_EQ(PropertyList::Load(file), kExpected);

    // Set up after the successful load, so the errors checked below come from the failing ones.
    LogCapture log;
    EXPECT_EQ(PropertyList::Load(folder.Path() / "missing.plist"), nlohmann::json::object());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.plist"));
    EXPECT_EQ(PropertyList::Load(folder.Path()), nlohmann::json::object());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a regular file"));
}

}  // namespace
}  // namespace engine
