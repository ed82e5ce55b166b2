/*
 * Checks the conversion between UserData and JSON on its own, with no store or running game.
 * ToJson supplies complete documents, and FromJson turns any parsed document into usable data,
 * putting defaults where a field is missing or malformed. It reports such fields through the
 * caller's list of problems, so the tests look at both the resulting values and that list.
 */
#include <gtest/gtest.h>

#include "game/core/user_data.h"

using namespace game;
using Json = nlohmann::json;

namespace {

TEST(UserDataJson, FreshDefaultsAndRoundTrip) {
    UserData fresh;
    EXPECT_TRUE(fresh.setData.audioOn);
    EXPECT_TRUE(fresh.setData.shakeOn);
    EXPECT_EQ(fresh.fightCount, 0);
    EXPECT_EQ(fresh.passLevelIndex, -1);
    EXPECT_EQ(fresh.insertADCount, 0);
    EXPECT_FALSE(fresh.extraFlag1);
    EXPECT_TRUE(fresh.extraFlag2);
    EXPECT_TRUE(fresh.isFirstPlay);

    UserData changed;
    changed.setData.audioOn = false;
    changed.fightCount = 12;
    changed.passLevelIndex = 4;
    changed.insertADCount = 7;
    changed.isFirstPlay = false;
    std::vector<std::string> problems;
    UserData back = UserData::FromJson(changed.ToJson(), &problems);
    EXPECT_TRUE(problems.empty());
    // Equal JSON would also result if both directions dropped a field, so two changed values are
    // checked directly afterwards.
    EXPECT_EQ(back.ToJson(), changed.ToJson());
    EXPECT_FALSE(back.setData.audioOn);
    EXPECT_EQ(back.passLevelIndex, 4);
}

TEST(UserDataJson, MissingOrMalformedFieldsTakeTheirDefaults) {
    struct Case {
        const char* stored;
        const char* problem;  // a problem that must be reported
        int fightCount;
        int passLevelIndex;
        bool audioOn;
        bool isFirstPlay;
    };
    // Values are not rounded or cut to fit: 1.5 gives fightCount 0, not 1, and 9999999999, beyond
    // a 32-bit int's 2147483647, gives passLevelIndex -1.
    const Case cases[] = {
        {R"({"fightCount": 3})", "userData.passLevelIndex is missing", 3, -1, true, true},
        {R"({"fightCount": "3", "passLevelIndex": 2, "isFirstPlay": false})",
         "userData.fightCount is not a whole number", 0, 2, true, false},
        {R"({"fightCount": 1.5, "passLevelIndex": 9999999999})", "userData.passLevelIndex is not",
         0, -1, true, true},
        {R"({"setData": {"audioOn": 0}, "isFirstPlay": "no"})",
         "userData.setData.audioOn is not true or false", 0, -1, true, true},
        {R"({"setData": [], "passLevelIndex": 1})", "userData.setData is not an object", 0, 1, true,
         true},
        {R"({"setData": {"audioOn": false}, "isFirstPlay": null})", "userData.isFirstPlay is not",
         0, -1, false, true},
        {"42", "not an object", 0, -1, true, true},
        {"null", "not an object", 0, -1, true, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        // Json::parse throws on broken text, so each case must be valid JSON, even when it is no
        // object.
        UserData data = UserData::FromJson(Json::parse(c.stored), &problems);
        EXPECT_EQ(data.fightCount, c.fightCount) << c.stored;
        EXPECT_EQ(data.passLevelIndex, c.passLevelIndex) << c.stored;
        EXPECT_EQ(data.setData.audioOn, c.audioOn) << c.stored;
        EXPECT_EQ(data.isFirstPlay, c.isFirstPlay) << c.stored;
        bool found = false;
        // One match is enough, since a short document can report several problems: the first case
        // lacks more fields than passLevelIndex.
        for (const auto& p : problems) found |= p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.stored << ": no problem mentions '" << c.problem << "'";
    }
}

TEST(UserDataJson, UnknownFieldsAreIgnored) {
    std::vector<std::string> problems;
    // Starts from a complete document, so the extra field is the only thing that could be
    // reported.
    Json stored = UserData().ToJson();
    stored["futureField"] = 5;
    UserData data = UserData::FromJson(stored, &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(data.ToJson(), UserData().ToJson());
}

}  // namespace
