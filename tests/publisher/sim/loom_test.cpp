/*
 * Steps an engine runtime frame by frame and checks what the main-thread dispatcher does with
 * queued work, and how its background runner limits its threads. Worker threads or the test body
 * put actions in the queue, and an action runs only when a later frame drains it, so the checks
 * sit between queueing and a counted number of frames. Delays are measured on the scene's own
 * clock, which some tests freeze or set directly. The last test leaves the queue aside and blocks
 * real workers on a condition variable.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "publisher/loom.h"

namespace publisher {
namespace {

class LoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loom::Initialize();
        ASSERT_NE(Loom::Current(), nullptr);
    }
    void TearDown() override {
        // Nothing queued here may reach another test.
        runtime.scene().clock().timeScale = 1;
        // Delayed items count scaled time, so the scale is restored first; with a frozen clock
        // these five seconds would leave them waiting.
        runtime.RunSeconds(5);
    }

    engine::Runtime runtime;
};

TEST_F(LoomTest, DispatcherLivesOnAPersistentObjectOfItsOwn) {
    Loom* loom = Loom::Current();
    EXPECT_EQ(loom->gameObject()->name(), Loom::kObjectName);
    Loom::Initialize();
    EXPECT_EQ(Loom::Current(), loom);
    EXPECT_EQ(runtime.scene().FindAllByName(std::string(Loom::kObjectName)).size(), 1u);
}

TEST_F(LoomTest, ItemsFromSeveralProducersRunOnceOnTheMainThreadInProducerOrder) {
    constexpr int kProducers = 6;
    constexpr int kItems = 400;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Written only on the main thread, by the actions.
    std::map<int, std::vector<int>> received;
    int offMainThread = 0;
    std::vector<std::thread> producers;
    std::atomic<int> producersDone = 0;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < kItems; ++i) {
                // The index travels as the action's parameter, which shows that each parameter
                // stays with its own action. p is captured by value because an action may run
                // after its producer thread has finished.
                Loom::QueueOnMainThread(
                    [&, p](const std::any& param) {
                        if (std::this_thread::get_id() != mainThread) ++offMainThread;
                        received[p].push_back(std::any_cast<int>(param));
                    },
                    i);
            }
            producersDone.fetch_add(1);
        });
    }
    // Frames run while the producers are still queueing.
    int frames = 0;
    // Both conditions are needed: the queue can be empty for a moment while a producer is still
    // adding. The frame cap turns a queue that never drains into a failed check instead of an
    // endless loop.
    while ((producersDone.load() < kProducers || Loom::PendingCount() > 0) && frames < 100000) {
        runtime.RunFrames(1);
        ++frames;
    }
    for (std::thread& producer : producers) producer.join();
    runtime.RunFrames(1);
    EXPECT_EQ(offMainThread, 0);
    ASSERT_EQ(received.size(), size_t(kProducers));
    for (const auto& [producer, items] : received) {
        SCOPED_TRACE(producer);
        ASSERT_EQ(items.size(), size_t(kItems));
        for (int i = 0; i < kItems; ++i) EXPECT_EQ(items[i], i);
    }
}

TEST_F(LoomTest, NothingRunsBeforeTheNextFrameAndImmediateItemsRunInQueueOrder) {
    std::vector<int> order;
    std::thread producer([&] {
        for (int i = 0; i < 3; ++i)
            Loom::QueueOnMainThread([&order, i](const std::any&) { order.push_back(i); }, {});
    });
    producer.join();
    EXPECT_TRUE(order.empty());
    runtime.RunFrames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

// Work queued while a batch runs goes to the next batch, so an action that queues itself again
// cannot keep a frame from ending. If the first runs in frame n, the second must show n + 1; the
// third frame would reveal a repeat.
TEST_F(LoomTest, ActionQueuedByAnActionRunsInTheFollowingFrame) {
    std::vector<int64_t> frames;
    Loom::QueueOnMainThread(
        [&](const std::any&) {
            frames.push_back(engine::Time::frameCount());
            Loom::QueueOnMainThread(
                [&](const std::any&) { frames.push_back(engine::Time::frameCount()); }, {});
        },
        {});
    runtime.RunFrames(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(LoomTest, DelayedItemsCountScaledTimeAndWaitWhileItIsFrozen) {
    std::vector<std::string> order;
    std::thread producer([&] {
        Loom::QueueOnMainThread([&](const std::any&) { order.push_back("late"); }, {}, 0.5f);
        Loom::QueueOnMainThread([&](const std::any&) { order.push_back("late too"); }, {}, 0.5f);
        Loom::QueueOnMainThread([&](const std::any&) { order.push_back("negative"); }, {}, -1.0f);
    });
    producer.join();
    runtime.scene().clock().timeScale = 0;
    // With the scale at zero the clock does not move, yet a delay of -1 counts as already due and
    // runs.
    runtime.RunFrames(1, 0.1f);
    EXPECT_EQ(order, std::vector<std::string>{"negative"});
    // Game time stands still: a minute of frozen frames runs nothing more.
    runtime.RunSeconds(60, 0.1f);
    EXPECT_EQ(order.size(), 1u);

    runtime.scene().clock().timeScale = 1;
    // Four frames bring 0.4 s of game time, short of the 0.5 s delay; the fifth frame below
    // reaches it.
    runtime.RunFrames(4, 0.1f);
    EXPECT_EQ(order.size(), 1u);
    // Due in the first frame whose game time reaches it, after that frame's immediate items.
    Loom::QueueOnMainThread([&](const std::any&) { order.push_back("now"); }, {});
    runtime.RunFrames(1, 0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"negative", "now", "late", "late too"}));
}

// A delay that is not a number or lies beyond the longest wait, either way, is refused with a log
// line: it neither runs at once nor waits for ever.
TEST_F(LoomTest, DelayedItemWithAnUnusableDelayIsRefusedAndLogged) {
    // The factor 1.01 steps just past the limit on either side. A small negative delay such as -1
    // is accepted and runs at once, but one beyond the limit is refused.
    const float refused[] = {std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             -1e30f,
                             -Loom::kMaxDelaySeconds * 1.01f,
                             Loom::kMaxDelaySeconds * 1.01f,
                             1e9f,
                             1e13f,
                             1e30f,
                             std::numeric_limits<float>::max()};
    for (float delay : refused) {
        SCOPED_TRACE(delay);
        int runs = 0;
        const size_t pendingBefore = Loom::PendingCount();
        engine::LogCapture capture;
        std::thread([&] {
            Loom::QueueOnMainThread([&](const std::any&) { ++runs; }, {}, delay);
        }).join();
        EXPECT_EQ(Loom::PendingCount(), pendingBefore);
        EXPECT_TRUE(
            capture.Contains(engine::LogLevel::Warning, "delayed main-thread item refused"));
        runtime.RunFrames(3, 0.1f);
        EXPECT_EQ(runs, 0);
    }
    // A usable delay beside them still runs once its time has come.
    int runs = 0;
    Loom::QueueOnMainThread([&](const std::any&) { ++runs; }, {}, 0.25f);
    runtime.RunFrames(2, 0.1f);
    EXPECT_EQ(runs, 0);
    runtime.RunFrames(1, 0.1f);
    EXPECT_EQ(runs, 1);
}

// Late in a very long game the due time cannot wrap round into the past.
TEST_F(LoomTest, DueTimeSaturatesInsteadOfWrapping) {
    // A zero scale keeps the clock 10 ticks below its maximum. Adding 60 s would pass the maximum:
    // a wrapped, negative due time would run the action in the next frame, while a saturated one
    // waits for the maximum itself.
    runtime.scene().clock().timeScale = 0;
    runtime.scene().clock().timeTicks = std::numeric_limits<engine::Ticks>::max() - 10;
    runtime.RunFrames(1, 0.1f);
    int runs = 0;
    std::thread([&] {
        Loom::QueueOnMainThread([&](const std::any&) { ++runs; }, {}, 60.0f);
    }).join();
    runtime.RunFrames(3, 0.1f);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Loom::PendingCount(), 1u);
    // Ends the wait so that nothing reaches the next test.
    runtime.scene().clock().timeTicks = std::numeric_limits<engine::Ticks>::max();
    runtime.RunFrames(1, 0.1f);
    EXPECT_EQ(runs, 1);
    // TearDown sets the scale back to 1 and advances five seconds, which must not start from the
    // largest tick value.
    runtime.scene().clock().timeTicks = 0;
}

TEST_F(LoomTest, FailingActionIsLoggedAndTheRestOfItsBatchStillRuns) {
    std::vector<int> ran;
    Loom::QueueOnMainThread([&](const std::any&) { ran.push_back(1); }, {});
    Loom::QueueOnMainThread([](const std::any&) { throw std::runtime_error("boom"); }, {});
    Loom::QueueOnMainThread([&](const std::any&) { ran.push_back(3); }, {});
    // Delayed items need the same protection: 0.01 s is over by the first 0.1 s frame, and this
    // throw gives the second of the two errors counted below.
    Loom::QueueOnMainThread([](const std::any&) { throw std::runtime_error("late boom"); }, {},
                            0.01f);
    engine::LogCapture capture;
    runtime.RunFrames(2, 0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

TEST_F(LoomTest, DisabledDispatcherIsNotReplacedAndItsQueueWaits) {
    Loom* loom = Loom::Current();
    int runs = 0;
    loom->SetEnabled(false);
    // Current gives null for a disabled dispatcher while initialized stays true, which tells a
    // paused dispatcher from a missing one.
    EXPECT_EQ(Loom::Current(), nullptr);
    EXPECT_TRUE(Loom::initialized());
    Loom::QueueOnMainThread([&](const std::any&) { ++runs; }, {});
    runtime.RunFrames(2);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Loom::PendingCount(), 1u);
    // A dispatcher that is gone for good is replaced at the next start, and the queue is kept.
    runtime.scene().DestroyImmediate(loom->gameObject());
    EXPECT_FALSE(Loom::initialized());
    Loom::Initialize();
    ASSERT_NE(Loom::Current(), nullptr);
    runtime.RunFrames(2);
    EXPECT_EQ(runs, 1);
}

// Uses plain TEST because the LoomTest fixture would call Initialize. The queue does not depend on
// a dispatcher: the item outlasts a frame with none present and runs in the first frame after one
// is created.
TEST(LoomQueueTest, AcceptsWorkBeforeAnyDispatcherExists) {
    // A process whose kit has not started yet: no dispatcher.
    engine::Runtime runtime;
    ASSERT_FALSE(Loom::initialized());
    int runs = 0;
    std::thread([&] { Loom::QueueOnMainThread([&](const std::any&) { ++runs; }, {}); }).join();
    runtime.RunFrames(1);
    EXPECT_EQ(runs, 0);
    Loom::Initialize();
    runtime.RunFrames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(LoomTest, AsyncRunnerNeverExceedsItsWorkers) {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    int peak = 0;
    bool release = false;
    int finished = 0;
    // Each worker counts itself in and then holds its slot until release is set. The wait gives up
    // the mutex, so other workers can enter and peak can reach the number running together.
    auto work = [&] {
        std::unique_lock lock(mutex);
        ++running;
        peak = std::max(peak, running);
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
        --running;
        ++finished;
        changed.notify_all();
    };
    for (int i = 0; i < Loom::maxThreads; ++i) Loom::RunAsync(work);
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return running == Loom::maxThreads; });
    }
    EXPECT_EQ(Loom::numThreads(), Loom::maxThreads);
    // The ninth call has to wait for a worker; it returns once one is free.
    std::atomic<bool> ninthReturned = false;
    std::thread ninth([&] {
        Loom::RunAsync(work);
        ninthReturned = true;
    });
    // An exception leaving a thread function would end the process, so the runner has to catch it.
    // This job never touches finished, which is why the wait below expects maxThreads + 1 and not
    // + 2.
    std::thread tenth([&] { Loom::RunAsync([] { throw std::runtime_error("swallowed"); }); });
    EXPECT_FALSE(ninthReturned.load());
    {
        std::lock_guard lock(mutex);
        // Set under the mutex so that a worker between testing the flag and going to sleep cannot
        // miss the notification.
        release = true;
    }
    changed.notify_all();
    ninth.join();
    tenth.join();
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return finished == Loom::maxThreads + 1; });
    }
    EXPECT_LE(peak, Loom::maxThreads);
    // A worker can still be counted just after its work has finished, so the count is polled for
    // about a second before it is checked.
    for (int spin = 0; Loom::numThreads() > 0 && spin < 1000; ++spin)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(Loom::numThreads(), 0);
}

}  // namespace
}  // namespace publisher
