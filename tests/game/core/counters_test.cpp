/*
 * Checks that every saved counter in a table goes up by one for one count, stays at INT_MAX
 * instead of overflowing, and counts on from a negative value. A table row supplies the functions
 * that seed, trigger and read one counter, and a null function means the row has no such step.
 * AllCases pairs each row with three starting values, and the one test body runs the steps in a
 * fixed order: seed, start the game, seed again, count, deliver, compare.
 */
#include <climits>
#include <functional>
#include <string>

#include "game_fixture.h"
#include "publisher/kit_texts.h"

namespace game::test {
namespace {

// One saved counter: how to give it a starting value, how to count once, and what it then holds
// (as the game sees it and as the store holds it).
struct Counter {
    // Becomes part of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Before the game starts: the kit counts its login while the game starts.
    std::function<void(engine::SaveStore&, int)> seedBeforeStart;
    std::function<void(int)> seedAfterStart;
    // Null for the login row, where StartGame itself does the counting.
    std::function<void()> count;
    std::function<int(engine::SaveStore&)> stored;
    // Null where only the stored value is compared.
    std::function<int()> inMemory;
};

// With no saved user data this gives INT_MIN, which no case expects, so a save that never happened
// fails the comparison. A record without the field makes at() throw.
int StoredField(engine::SaveStore& store, const char* field) {
    const auto data = store.GetObject(GameConst::kUserDataKey);
    return data ? data->at(field).get<int>() : INT_MIN;
}

const Counter kCounters[] = {
    {"login",
     [](engine::SaveStore& store, int start) {
         store.SetInt(publisher::KitTexts::kLoginCountKey, start);
     },
     nullptr, nullptr,
     [](engine::SaveStore& store) { return store.GetInt(publisher::KitTexts::kLoginCountKey); },
     nullptr},
    {"pass", nullptr,
     [](int start) {
         // The fixture makes its own store the current one, so this writes to the store that the
         // stored function reads later.
         engine::SaveStore::Current()->SetInt(publisher::KitTexts::kPassCountKey, start);
     },
     [] { publisher::MVZSDKManager::Instance()->LevelEnd(1, publisher::StageResult::StageSucc); },
     [](engine::SaveStore& store) { return store.GetInt(publisher::KitTexts::kPassCountKey); },
     nullptr},
    {"fightCount", nullptr, [](int start) { GameSet::instance().userData.fightCount = start; },
     [] { GameSet::instance().CountFight(); },
     [](engine::SaveStore& store) { return StoredField(store, "fightCount"); },
     [] { return GameSet::instance().userData.fightCount; }},
    {"insertADCount", nullptr,
     [](int start) { GameSet::instance().userData.insertADCount = start; },
     [] {
         GameSet::instance().PlayInsertAD(publisher::MVZIVAdPositionName::IV_Place,
                                          publisher::IVADType::IV2);
     },
     [](engine::SaveStore& store) { return StoredField(store, "insertADCount"); },
     [] { return GameSet::instance().userData.insertADCount; }},
};

struct CounterCase {
    const Counter* counter;
    int start;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CounterCase.
void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << c.counter->name << " from " << c.start;
}

class CounterTest : public GameFixture, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterTest, CountingOnceStopsAtTheLargestIntAndKeepsANegativeAsRead) {
    const CounterCase& c = GetParam();
    if (c.counter->seedBeforeStart) c.counter->seedBeforeStart(*store, c.start);
    StartGame();
    if (c.counter->seedAfterStart) c.counter->seedAfterStart(c.start);
    if (c.counter->count) c.counter->count();
    // Waits for the service and runs a frame, so that writes made by late callbacks are in the
    // store before it is read.
    Deliver();
    EXPECT_EQ(c.counter->stored(*store), c.expected);
    if (c.counter->inMemory) {
        EXPECT_EQ(c.counter->inMemory(), c.expected);
    }
}

std::vector<CounterCase> AllCases() {
    std::vector<CounterCase> cases;
    for (const Counter& counter : kCounters) {
        cases.push_back({&counter, INT_MAX - 1, INT_MAX});
        cases.push_back({&counter, INT_MAX, INT_MAX});
        // Expecting -2 rules out a counter that first lifts a negative value to 0, which would end
        // at 1.
        cases.push_back({&counter, -3, -2});
    }
    return cases;
}

// Gives names such as login_from_max_less_one. Every start other than the two large ones is named
// minus_three, so a further start value needs its own branch or the names collide.
INSTANTIATE_TEST_SUITE_P(SavedCounters, CounterTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<CounterCase>& info) {
                             const int start = info.param.start;
                             return std::string(info.param.counter->name) + "_from_" +
                                    (start == INT_MAX       ? "max"
                                     : start == INT_MAX - 1 ? "max_less_one"
                                                            : "minus_three");
                         });

}  // namespace
}  // namespace game::test
