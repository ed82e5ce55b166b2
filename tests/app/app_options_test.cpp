/*
 * Checks the command-line parser through its two results: the returned options, empty on refusal,
 * and the error text. Single tests cover a full command line, the kept values and the input
 * default, while two tables list rows of arguments with the outcome they must give. Refusals are
 * matched by a fragment of the message, so its wording may grow as long as the named option or
 * value stays in it.
 */
#include <gtest/gtest.h>

#include "app/app_options.h"

namespace {

TEST(AppOptionsTest, ParsesEveryOption) {
    std::string error;
    // The values all differ from one another, so an option stored in the wrong field shows up as a
    // mismatch below.
    auto o = app::ParseAppOptions(
        {"--headless", "--seconds",    "2.5",      "--fixed-dt", "0.02",    "--data-dir",
         "/tmp/x",     "--lang",       "CN",       "--ads",      "decline", "--seed",
         "7",          "--script",     "s.txt",    "--events",   "e.jsonl", "--scene",
         "kit-demo",   "--screenshot", "last.png", "--input",    "actions"},
        error);
    // Must be an ASSERT: the lines below dereference the result, which would be undefined if
    // parsing had failed.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
    // Compared as floats with a small tolerance, since 0.02 has no exact binary form.
    EXPECT_FLOAT_EQ(*o->fixedDt, 0.02f);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->language, "CN");
    EXPECT_EQ(o->ads, "decline");
    EXPECT_EQ(*o->seed, 7u);
    EXPECT_EQ(o->scriptFile, "s.txt");
    EXPECT_EQ(o->eventsFile, "e.jsonl");
    EXPECT_EQ(o->scene, "kit-demo");
    EXPECT_EQ(o->screenshotFile, "last.png");
    EXPECT_EQ(o->input, "actions");
}

TEST(AppOptionsTest, RejectsBadInputWithAMessageNamingIt) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // A missing value and an empty one are separate cases: a lone --screenshot "needs a value",
    // while --screenshot with an empty string "needs a file name".
    const Case cases[] = {
        {{"--frames", "ten"}, "--frames"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--ads", "maybe"}, "--ads takes grant, decline or fail"},
        {{"--fixed-dt", "0"}, "--fixed-dt"},
        {{"--seed", "-3"}, "--seed"},
        {{"--window"}, "unknown option '--window'"},
        {{"--script", ""}, "--script needs a file name"},
        {{"--events", ""}, "--events needs a file name"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--input", "keys"}, "--input takes polling or actions, got 'keys'"},
        {{"--input", ""}, "--input takes polling or actions, got ''"},
        {{"--input"}, "--input needs a value"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so a message left by an earlier row cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(app::ParseAppOptions(c.args, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Run-length and frame-time values: only finite, meaningful amounts up to a day are taken, and a
// refusal names the option and the value it got.
TEST(AppOptionsTest, RunLengthValuesAreCheckedAndRefusalsNameOptionAndValue) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
        const char* message;
    };
    // Rows sit on both sides of each limit: 86400 seconds pass and 86400.5 do not; 2147483647
    // frames pass and 2147483648, one more than a 32-bit int holds, do not. 4294967297 is 2^32 + 1
    // and would wrap to 1 if cut to 32 bits. 1e400 overflows a double, and 1e-50 is positive as a
    // double but becomes 0 as a float. " 10", "+5" and "10x" are forms that the C number functions
    // would take in whole or in part. The two "nan" rows for --fixed-dt check the option's name
    // and the value separately.
    const Case cases[] = {
        {{"--seconds", "2.5"}, true, ""},
        {{"--seconds", "0"}, true, ""},
        {{"--seconds", "86400"}, true, ""},
        {{"--seconds", "86400.5"}, false, "--seconds"},
        {{"--seconds", "inf"}, false, "'inf'"},
        {{"--seconds", "-inf"}, false, "'-inf'"},
        {{"--seconds", "nan"}, false, "--seconds"},
        {{"--seconds", "NaN"}, false, "'NaN'"},
        {{"--seconds", "-1"}, false, "'-1'"},
        {{"--seconds", "1e400"}, false, "'1e400'"},
        {{"--seconds", "10x"}, false, "'10x'"},
        {{"--seconds", " 10"}, false, "--seconds"},
        {{"--seconds", ""}, false, "--seconds"},
        {{"--fixed-dt", "0.02"}, true, ""},
        {{"--fixed-dt", "1"}, true, ""},
        {{"--fixed-dt", "nan"}, false, "--fixed-dt"},
        {{"--fixed-dt", "nan"}, false, "'nan'"},
        {{"--fixed-dt", "inf"}, false, "'inf'"},
        {{"--fixed-dt", "0"}, false, "'0'"},
        {{"--fixed-dt", "-0.02"}, false, "'-0.02'"},
        {{"--fixed-dt", "1e-50"}, false, "'1e-50'"},
        {{"--fixed-dt", "0.02s"}, false, "'0.02s'"},
        {{"--fixed-dt", "2"}, false, "--fixed-dt"},
        {{"--frames", "600"}, true, ""},
        {{"--frames", "0"}, true, ""},
        {{"--frames", "2147483647"}, true, ""},
        {{"--frames", "2147483648"}, false, "'2147483648'"},
        {{"--frames", "4294967297"}, false, "'4294967297'"},
        {{"--frames", "99999999999999999999999"}, false, "--frames"},
        {{"--frames", "10x"}, false, "'10x'"},
        {{"--frames", "-5"}, false, "'-5'"},
        {{"--frames", "+5"}, false, "--frames"},
        {{"--frames", "1.5"}, false, "'1.5'"},
        {{"--frames"}, false, "--frames needs a value"},
        {{"--fixed-dt"}, false, "--fixed-dt needs a value"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure; the size check is needed because some rows hold an option
        // without a value.
        SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : "(none)"));
        std::string error;
        auto o = app::ParseAppOptions(c.args, error);
        EXPECT_EQ(o.has_value(), c.accepted) << error;
        if (c.accepted) {
            // Success must leave the error untouched, so callers may rely on either result; the
            // row's empty message is not used here.
            EXPECT_TRUE(error.empty()) << error;
        } else {
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
        }
    }
}

TEST(AppOptionsTest, AcceptedRunLengthsKeepTheirValues) {
    std::string error;
    // The largest accepted frame count must come back exactly, which a detour through a float
    // would not give: it would round to 2147483648.
    auto o = app::ParseAppOptions({"--frames", "2147483647", "--fixed-dt", "1"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(*o->frames, 2147483647);
    EXPECT_FLOAT_EQ(*o->fixedDt, 1.0f);
    // The result is overwritten by a separate parse, so nothing from the first command line
    // carries over into this check.
    o = app::ParseAppOptions({"--seconds", "86400"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_DOUBLE_EQ(*o->seconds, 86400.0);
}

// The kit reads input by polling unless told otherwise; either path can be chosen.
TEST(AppOptionsTest, InputPathDefaultsToPolling) {
    std::string error;
    for (const char* path : {"polling", "actions"}) {
        auto o = app::ParseAppOptions({"--input", path}, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->input, path);
    }
    // Another option is given but no --input, so the value seen must be the default.
    auto o = app::ParseAppOptions({"--headless"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->input, "polling");
}

}  // namespace
