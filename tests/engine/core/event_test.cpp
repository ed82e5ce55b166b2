/*
 * Pins the order in which Event calls its listeners and what removal does to them. The tests
 * register lambdas that count or record their calls, raise the event with Invoke and compare what
 * ran.
 */
#include <gtest/gtest.h>

#include "engine/core/event.h"

using namespace engine;

namespace {

TEST(EventTest, PersistentListenersRunFirstThenRuntimeInOrder) {
    Event<int> e;
    std::vector<std::string> calls;
    e.AddListener([&](int v) { calls.push_back("run1:" + std::to_string(v)); });
    e.AddPersistentListener([&](int v) { calls.push_back("persist:" + std::to_string(v)); });
    e.AddListener([&](int v) { calls.push_back("run2:" + std::to_string(v)); });
    e.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"persist:7", "run1:7", "run2:7"}));
}

TEST(EventTest, RemoveAllKeepsPersistentListeners) {
    Event<> e;
    int persistent = 0, runtime = 0;
    e.AddPersistentListener([&] { ++persistent; });
    e.AddListener([&] { ++runtime; });
    e.AddListener([&] { ++runtime; });
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_EQ(persistent, 1);
    EXPECT_EQ(runtime, 0);
    // The two runtime listeners are gone from the count, not merely silenced.
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(EventTest, RemovingByIdLeavesOtherSubscribers) {
    Event<> e;
    int mine = 0, theirs = 0;
    ListenerId id = e.AddListener([&] { ++mine; });
    e.AddListener([&] { ++theirs; });
    EXPECT_TRUE(e.RemoveListener(id));
    // An id is good for one removal; using it again reports false and leaves the other listener
    // alone.
    EXPECT_FALSE(e.RemoveListener(id));
    e.Invoke();
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(theirs, 1);
}

TEST(EventTest, ListenersMayChangeTheListWhileRaised) {
    Event<> e;
    int selfRemoving = 0, added = 0, later = 0;
    ListenerId self = 0;
    // The lambda captures self by reference because the id exists only after AddListener returns;
    // by the time Invoke runs it, self holds the real value.
    self = e.AddListener([&] {
        ++selfRemoving;
        e.RemoveListener(self);
        e.AddListener([&] { ++added; });
    });
    e.AddListener([&] { ++later; });
    e.Invoke();
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(added, 0) << "additions apply from the next raise";
    EXPECT_EQ(later, 1);
    e.Invoke();
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(later, 2);
}

}  // namespace
