/*
 * Tests NativeValue, the box that carries arguments and results between the two sides: how C++
 * values are boxed, read back, compared and converted. It sets the lenient As reads, which take a
 * fallback, against the strict Get, which comes back empty unless the kind matches. The last tests
 * turn plain containers and JSON into boxed values, and for JSON back again.
 */
#include "engine/native/native_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <unordered_map>

#include "engine/native/native_object.h"
#include "engine/native/native_proxy.h"

namespace engine {
namespace {

struct BoxCase {
    NativeValue value;
    NativeType type;
    std::string text;
};

TEST(NativeValueTest, BoxesEachKindWithItsTypeAndDebugText) {
    auto proxy = std::make_shared<NativeProxy>("test.Listener");
    auto instance = std::make_shared<NativeInstance>("test.Thing");
    // The debug text keeps the kinds apart: a long ends in L, a float in f, strings are quoted and
    // escaped, and maps print in key order. A literal must box as a string although C++ would
    // sooner turn a char pointer into a bool. Null handles and null pointers all become plain
    // Null.
    const BoxCase cases[] = {
        {NativeValue(), NativeType::Null, "null"},
        {nullptr, NativeType::Null, "null"},
        {true, NativeType::Bool, "true"},
        {int32_t{-7}, NativeType::Int, "-7"},
        {int64_t{1} << 40, NativeType::Long, "1099511627776L"},
        {1.5f, NativeType::Float, "1.5f"},
        {0.25, NativeType::Double, "0.25"},
        {"say \"hi\"", NativeType::String, "\"say \\\"hi\\\"\""},
        {std::string_view("view"), NativeType::String, "\"view\""},
        {NativeArray{1, "a"}, NativeType::Array, "[1, \"a\"]"},
        {NativeMap{{"k", 2}, {"a", false}}, NativeType::Map, "{\"a\": false, \"k\": 2}"},
        {NativeObject(instance), NativeType::Object, "<object test.Thing>"},
        {proxy, NativeType::Proxy, "<proxy test.Listener>"},
        {NativeObject(), NativeType::Null, "null"},
        {NativeProxyPtr(), NativeType::Null, "null"},
        {static_cast<const char*>(nullptr), NativeType::Null, "null"},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.Type(), c.type);
        EXPECT_EQ(c.value.ToString(), c.text);
    }
}

struct ReadCase {
    NativeValue value;
    int32_t asInt;
    int64_t asLong;
    double asDouble;
};

TEST(NativeValueTest, LenientReadsConvertOnlyWithoutLoss) {
    const int64_t big = int64_t{1} << 40;
    // The fallback is -1, a number that no row holds, so a -1 always means the read was refused.
    // The value 2^40 does not fit an int but is exact as a double, so only AsInt falls back on it.
    const ReadCase cases[] = {
        {int32_t{5}, 5, 5, 5.0},
        {int64_t{-9}, -9, -9, -9.0},
        {big, -1, big, static_cast<double>(big)},  // out of int range: fallback
        {2.5, -1, -1, 2.5},                        // reals never read as integers
        {1.25f, -1, -1, 1.25},
        {"12", -1, -1, -1.0},  // text is not a number
        {true, -1, -1, -1.0},
        {NativeValue(), -1, -1, -1.0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(c.value.AsInt(-1), c.asInt);
        EXPECT_EQ(c.value.AsLong(-1), c.asLong);
        EXPECT_DOUBLE_EQ(c.value.AsDouble(-1), c.asDouble);
    }
    // Going from double to float is allowed although 0.1 gets rounded, unlike going from a real to
    // an integer.
    EXPECT_FLOAT_EQ(NativeValue(0.1).AsFloat(), 0.1f);
    // A number is not formatted as text; the fallback comes back instead. The container and handle
    // reads below give an empty or null result for a wrong kind.
    EXPECT_EQ(NativeValue(3).AsString("none"), "none");
    EXPECT_EQ(NativeValue("x").AsString("none"), "x");
    EXPECT_TRUE(NativeValue(5).AsArray().empty());
    EXPECT_TRUE(NativeValue("x").AsMap().empty());
    EXPECT_TRUE(NativeValue(5).AsObject().IsNull());
    EXPECT_EQ(NativeValue(5).AsProxy(), nullptr);
}

TEST(NativeValueTest, StrictGetMatchesTheKindExactly) {
    EXPECT_EQ(NativeValue(int32_t{3}).Get<int32_t>(), 3);
    // Unlike AsLong, Get does not widen: an int holding 3 is no long.
    EXPECT_FALSE(NativeValue(int32_t{3}).Get<int64_t>());
    EXPECT_FALSE(NativeValue(int64_t{3}).Get<int32_t>());
    EXPECT_FALSE(NativeValue(1.0f).Get<double>());
    EXPECT_FALSE(NativeValue().Get<std::string>());
    EXPECT_EQ(NativeValue("t").Get<std::string>(), "t");
    EXPECT_EQ(NativeValue(NativeArray{1}).Get<NativeArray>(), NativeArray{1});
    // Object and proxy handles are nullable, like native references.
    ASSERT_TRUE(NativeValue().Get<NativeObject>());
    // The result is present but holds a null handle, which differs from the empty result that the
    // int gives on the next line.
    EXPECT_TRUE(NativeValue().Get<NativeObject>()->IsNull());
    EXPECT_FALSE(NativeValue(1).Get<NativeObject>());
    EXPECT_FALSE(NativeValue(1).Get<NativeProxyPtr>());
}

TEST(NativeValueTest, EqualityIsDeepForContainersAndByIdentityForReferences) {
    EXPECT_EQ(NativeValue(NativeMap{{"a", NativeArray{1, 2}}}),
              NativeValue(NativeMap{{"a", NativeArray{1, 2}}}));
    // Elements compare by kind as well as by number, so an int 2 and a long 2 make the arrays
    // differ.
    EXPECT_NE(NativeValue(NativeArray{1, 2}), NativeValue(NativeArray{1, int64_t{2}}));
    EXPECT_NE(NativeValue(int32_t{1}), NativeValue(int64_t{1}));
    EXPECT_NE(NativeValue(1.0f), NativeValue(1.0));
    auto a = std::make_shared<NativeProxy>("same");
    auto b = std::make_shared<NativeProxy>("same");
    EXPECT_EQ(NativeValue(a), NativeValue(a));
    // Both proxies have the same interface name, yet they are two objects and therefore unequal.
    EXPECT_NE(NativeValue(a), NativeValue(b));
}

TEST(NativeValueTest, ConvertsMapsAndSequencesOfPlainValues) {
    std::unordered_map<std::string, std::string> params{{"level", "3"}, {"mode", "fight"}};
    NativeMap map = ToNativeMap(params);
    EXPECT_EQ(map, (NativeMap{{"level", "3"}, {"mode", "fight"}}));
    std::vector<int32_t> numbers{3, 1, 2};
    // A sequence keeps its order, while map entries end up sorted by key whatever order the source
    // had.
    EXPECT_EQ(ToNativeArray(numbers), (NativeArray{3, 1, 2}));
    EXPECT_TRUE(ToNativeMap(std::map<std::string, int32_t>{}).empty());
}

TEST(NativeValueTest, JsonRoundTripKeepsStructure) {
    auto json = nlohmann::json::parse(
        R"({"n": 1, "big": 10000000000, "r": 0.5, "s": "x", "b": true, "z": null, "a": [1, {"k": []}]})");
    NativeValue value = NativeValue::FromJson(json);
    const NativeMap& map = value.AsMap();
    // The size of the number picks the kind: 1 fits 32 bits and becomes an int, while 10000000000
    // exceeds 2147483647 and becomes a long.
    EXPECT_EQ(map.at("n").Type(), NativeType::Int);
    EXPECT_EQ(map.at("big").Type(), NativeType::Long);
    EXPECT_EQ(map.at("r").Type(), NativeType::Double);
    EXPECT_TRUE(map.at("z").IsNull());
    // nlohmann compares numbers by value across its number types, so this alone would not notice a
    // changed kind; the checks above do that.
    EXPECT_EQ(value.ToJson(), json);
    // A proxy has no JSON form and is written as its debug text, so it does not survive a round
    // trip.
    EXPECT_EQ(NativeValue(std::make_shared<NativeProxy>("p")).ToJson(), "<proxy p>");
}

}  // namespace
}  // namespace engine
