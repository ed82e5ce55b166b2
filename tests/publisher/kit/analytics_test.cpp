/*
 * Checks how Analytics turns C++ values, maps, lists and JSON into Java objects and reads JSON
 * back. The fixture registers simulated Java classes before each test and removes them afterwards,
 * so the conversions create simulated objects whose contents can be read through SimJavaValue,
 * SimJavaHashMap and SimJavaList. A LogCapture shows what a rejected value leaves in the log.
 */
#include "publisher/analytics.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/native/native_class_registry.h"
#include "publisher/sim/sim_java_classes.h"

namespace publisher {
namespace {

using engine::NativeValue;
using sim::SimJavaHashMap;
using sim::SimJavaValue;

// The class registry is shared by the whole process, so each test puts its classes in and takes
// them out again. This also lets one test unregister a class without harming the next.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { sim::RegisterSimJavaClasses(); }
    void TearDown() override { sim::UnregisterSimJavaClasses(); }
};

struct ObjectCase {
    const char* name;
    std::any value;
    std::string_view javaClass;
    // The value expected inside the Java object. Its type matters as well as its number, so the
    // rows spell out int32_t and int64_t.
    NativeValue boxed;
};

TEST_F(AnalyticsTest, ValuesBecomeJavaObjectsByTheirExactType) {
    // The long row uses 1 << 40, which is 1099511627776 and does not fit in 32 bits, so a
    // narrowing conversion would show. 1.5 and 2.25 have exact binary forms, so plain equality is
    // enough. A bool is boxed as an integer, not as a Java boolean.
    const ObjectCase cases[] = {
        {"int", int32_t{7}, Analytics::kIntegerClass, int32_t{7}},
        {"long", int64_t{1} << 40, Analytics::kLongClass, int64_t{1} << 40},
        {"float", 1.5f, Analytics::kFloatClass, 1.5f},
        {"double", 2.25, Analytics::kDoubleClass, 2.25},
        {"text", std::string("hi"), Analytics::kStringClass, "hi"},
        {"true is the integer 1", true, Analytics::kIntegerClass, int32_t{1}},
        {"false is the integer 0", false, Analytics::kIntegerClass, int32_t{0}},
    };
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::NativeObject object = Analytics::ToJavaObject(c.value);
        // Fatal, because the next checks read the object's class name and contents.
        ASSERT_FALSE(object.IsNull());
        EXPECT_EQ(object.ClassName(), c.javaClass);
        EXPECT_EQ(SimJavaValue::From(object)->value(), c.boxed);
    }
}

TEST_F(AnalyticsTest, UnsupportedValuesConvertToNoneWithOneLineNamingTheType) {
    struct Case {
        std::any value;
        const char* typeName;
    };
    const Case cases[] = {{int16_t{3}, "short"}, {'x', "char"}, {3.5L, "long double"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeName);
        // A new capture for each row keeps the count of one record from including lines of earlier
        // rows.
        engine::LogCapture capture;
        EXPECT_TRUE(Analytics::ToJavaObject(c.value).IsNull());
        ASSERT_EQ(capture.Records().size(), 1u);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, c.typeName));
    }
    // An empty std::any also gives a null object, but without a log line: having no value is not
    // treated as an unsupported type.
    engine::LogCapture capture;
    EXPECT_TRUE(Analytics::ToJavaObject(std::any()).IsNull());
    EXPECT_TRUE(capture.Records().empty());
}

TEST_F(AnalyticsTest, TextMapBecomesAHashMapOfStrings) {
    auto map = SimJavaHashMap::From(Analytics::ToJavaHashMap(StringMap{{"a", "1"}, {"b", "2"}}));
    // From gives null when the object is not a simulated hash map, so this must hold before the
    // entries are read.
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->entries(), (std::map<std::string, NativeValue>{{"a", "1"}, {"b", "2"}}));
    // An empty map still becomes a real, empty Java map and not a null object.
    auto empty = SimJavaHashMap::From(Analytics::ToJavaHashMap(StringMap{}));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->entries().empty());
}

TEST_F(AnalyticsTest, AnyValueMapLeavesOutWhatDoesNotConvert) {
    // Two of the four entries survive: the 16-bit integer has no conversion and the empty value
    // holds nothing. Both keys are left out rather than stored with null.
    std::map<std::string, std::any> values = {{"count", int32_t{3}},
                                              {"small", int16_t{1}},
                                              {"none", std::any()},
                                              {"name", std::string("x")}};
    auto map = SimJavaHashMap::From(Analytics::ToJavaHashMap(values));
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->entries().size(), 2u);
    // Entries of this map are boxed Java objects that have to be unwrapped, unlike the text map
    // above, whose entries compare as plain strings.
    EXPECT_EQ(SimJavaValue::From(map->entries().at("count").AsObject())->value(),
              NativeValue(int32_t{3}));
    EXPECT_EQ(SimJavaValue::From(map->entries().at("name").AsObject())->value(), NativeValue("x"));
}

TEST_F(AnalyticsTest, ListKeepsTheTextsInOrder) {
    auto list = sim::SimJavaList::From(Analytics::ToJavaList({"b", "a", "c"}));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items(), (engine::NativeArray{"b", "a", "c"}));
}

TEST_F(AnalyticsTest, JsonObjectsRoundTripThroughTheirText) {
    nlohmann::json object = {{"level", 3}, {"name", "boss"}};
    engine::NativeObject java = Analytics::AndroidJavaJsonObject(object);
    EXPECT_EQ(java.ClassName(), Analytics::kJsonObjectClass);
    EXPECT_EQ(Analytics::jsonObjectFromJava(java), object);

    // Starts after the successful round trip, so the single error counted below belongs to the
    // array text.
    engine::LogCapture capture;
    auto notObject = Analytics::jsonObjectFromJava(
        engine::NativeObject::Create(Analytics::kJsonObjectClass, {"[1, 2]"}));
    // Valid JSON that is not an object gives an empty object and one error, while text that does
    // not parse gives no value at all.
    ASSERT_TRUE(notObject);
    EXPECT_TRUE(notObject->is_object() && notObject->empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_FALSE(Analytics::jsonObjectFromJava(
        engine::NativeObject::Create(Analytics::kJsonObjectClass, {"{broken"})));
}

TEST_F(AnalyticsTest, MissingJavaClassIsRaisedToTheCaller) {
    // Only the hash map class is removed, so the conversion fails at creating the map and the
    // NativeError must pass through to the caller.
    engine::NativeClassRegistry::Unregister(Analytics::kHashMapClass);
    EXPECT_THROW(Analytics::ToJavaHashMap(StringMap{{"a", "1"}}), engine::NativeError);
}

TEST_F(AnalyticsTest, PrePropertiesReportObjectsAndArraysAndKeepNothing) {
    engine::LogCapture capture;
    // Entries c and d are an object and an array and account for the two errors. The number, bool
    // and text are accepted without an error, yet GetPreProperties still returns nothing
    // afterwards.
    Analytics::RegisterPreProperties(
        {{"a", 1}, {"b", true}, {"c", {{"x", 1}}}, {"d", {1, 2}}, {"e", "t"}});
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_FALSE(Analytics::GetPreProperties());
}

}  // namespace
}  // namespace publisher
