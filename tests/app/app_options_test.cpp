#include <gtest/gtest.h>

#include "app/app_options.h"

namespace {

TEST(AppOptionsTest, ParsesEveryOption) {
    std::string error;
    auto o =
        app::ParseAppOptions({"--headless", "--seconds", "2.5", "--fixed-dt", "0.02", "--data-dir",
                              "/tmp/x", "--lang", "CN", "--ads", "decline", "--seed", "7",
                              "--script", "s.txt", "--events", "e.jsonl", "--scene", "kit-demo"},
                             error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
    EXPECT_FLOAT_EQ(*o->fixedDt, 0.02f);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->language, "CN");
    EXPECT_EQ(o->ads, "decline");
    EXPECT_EQ(*o->seed, 7u);
    EXPECT_EQ(o->scriptFile, "s.txt");
    EXPECT_EQ(o->eventsFile, "e.jsonl");
    EXPECT_EQ(o->scene, "kit-demo");
}

TEST(AppOptionsTest, RejectsBadInputWithAMessageNamingIt) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--frames", "ten"}, "--frames"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--ads", "maybe"}, "--ads takes grant, decline or fail"},
        {{"--fixed-dt", "0"}, "--fixed-dt"},
        {{"--seed", "-3"}, "--seed"},
        {{"--window"}, "unknown option '--window'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(app::ParseAppOptions(c.args, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
