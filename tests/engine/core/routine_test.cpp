/*
 * Pins down when a routine resumes and what ends it. Waiter's coroutines note the frame count
 * after a wait, and the tests step a Runtime by a known number of frames and compare the notes.
 * StartRoutine runs a body up to its first co_await, and later frames carry it on from there. A
 * host that is deactivated or destroyed takes its routines with it, which shows both in the notes
 * that stop and in the scene's routine count.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

class Waiter : public Component {
public:
    // DeactivatesOwnHost also stores -1 and -2 here as markers, which no real frame number can
    // match.
    std::vector<int64_t> resumedAt;  // frame numbers
    int fixedResumes = 0;

    Routine WaitSeconds(double s) {
        co_await Seconds{s};
        resumedAt.push_back(Time::frameCount());
    }
    Routine WaitRealSeconds(double s) {
        co_await RealSeconds{s};
        resumedAt.push_back(Time::frameCount());
    }
    Routine WaitFrames(int n) {
        co_await Frames{n};
        resumedAt.push_back(Time::frameCount());
    }
    // Never finishes by itself, so once it has started, a routine count of zero means that the
    // scene dropped it.
    Routine Ticker() {
        for (;;) {
            co_await NextFrame{};
            resumedAt.push_back(Time::frameCount());
        }
    }
    Routine FixedTicker() {
        for (;;) {
            co_await FixedStep{};
            ++fixedResumes;
        }
    }
    // The flag is written before the first wait, while StartRoutine is still on the stack, so a
    // pointer to a test's local is enough.
    Routine RunsToFirstWait(bool* reached) {
        *reached = true;
        co_await NextFrame{};
    }
    Routine DeactivatesOwnHost() {
        co_await NextFrame{};
        gameObject()->SetActive(false);
        resumedAt.push_back(-1);  // still runs to its next wait
        co_await NextFrame{};
        resumedAt.push_back(-2);
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};

// GoogleTest builds a new fixture, and with it a new Runtime, for each test. The absolute frame
// numbers expected below rely on the count starting again from zero.
class RoutineTest : public ::testing::Test {
protected:
    Waiter* MakeWaiter() { return runtime.scene().CreateGameObject("w")->AddComponent<Waiter>(); }
    Runtime runtime;
};

TEST_F(RoutineTest, StartRunsSynchronouslyToTheFirstWait) {
    Waiter* w = MakeWaiter();
    bool reached = false;
    RoutineId id = w->StartRoutine(w->RunsToFirstWait(&reached));
    EXPECT_TRUE(reached);
    EXPECT_TRUE(runtime.scene().routines().IsRunning(id));
    runtime.RunFrames(1);
    EXPECT_FALSE(runtime.scene().routines().IsRunning(id));
}

TEST_F(RoutineTest, ZeroSecondsResumesOnTheNextFrame) {
    Waiter* w = MakeWaiter();
    runtime.RunFrames(3);
    // Started after frame 3, a wait of zero still suspends: nothing is recorded until frame 4
    // runs.
    w->StartRoutine(w->WaitSeconds(0));
    EXPECT_TRUE(w->resumedAt.empty());
    runtime.RunFrames(1);
    ASSERT_EQ(w->resumedAt.size(), 1u);
    EXPECT_EQ(w->resumedAt[0], 4);
}

TEST_F(RoutineTest, SecondsFreezeAtTimeScaleZeroButFramesDoNot) {
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->WaitSeconds(0.1));
    w->StartRoutine(w->WaitFrames(3));
    // With the scale at zero, 30 frames add nothing to scaled time, while the frame wait counts
    // frames and ends on frame 3. Back at scale 1, four frames give 0.08 s and the fifth reaches
    // 0.1 s.
    Time::SetTimeScale(0);
    runtime.RunFrames(30, 0.02f);
    ASSERT_EQ(w->resumedAt.size(), 1u) << "only the frame wait resumed";
    EXPECT_EQ(w->resumedAt[0], 3);
    Time::SetTimeScale(1);
    runtime.RunFrames(4, 0.02f);
    EXPECT_EQ(w->resumedAt.size(), 1u) << "0.08 s of 0.1 s";
    runtime.RunFrames(1, 0.02f);
    EXPECT_EQ(w->resumedAt.size(), 2u) << "due after exactly five 0.02 s frames";
}

TEST_F(RoutineTest, SecondsDoNotDriftOverManyFrames) {
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->WaitSeconds(10.0));
    // 10 s is 500 frames of 0.02 s. Adding 0.02 up in floating point could land a frame early or
    // late; in whole ticks, 500 times 20000 is exactly 10000000.
    runtime.RunFrames(499, 0.02f);
    EXPECT_TRUE(w->resumedAt.empty());
    runtime.RunFrames(1, 0.02f);
    EXPECT_EQ(w->resumedAt.size(), 1u);
}

TEST_F(RoutineTest, DeactivatedHostDropsItsRoutinesForGood) {
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->Ticker());
    runtime.RunFrames(2);
    EXPECT_EQ(w->resumedAt.size(), 2u);
    w->gameObject()->SetActive(false);
    runtime.RunFrames(2);
    // Reactivating the host must not revive the ticker: the list stays at the two entries made
    // before the deactivation.
    w->gameObject()->SetActive(true);
    runtime.RunFrames(2);
    EXPECT_EQ(w->resumedAt.size(), 2u);
    EXPECT_EQ(runtime.scene().routines().Count(), 0u);
}

TEST_F(RoutineTest, HostThatDeactivatesItselfMidRoutineIsSafe) {
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->DeactivatesOwnHost());
    runtime.RunFrames(3);
    // Deactivating the host can't cut off a body that is executing, so -1 is recorded. The routine
    // is dropped at its next wait and never gets to -2.
    EXPECT_EQ(w->resumedAt, (std::vector<int64_t>{-1}));
}

TEST_F(RoutineTest, DestroyedHostDropsItsRoutines) {
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->Ticker());
    runtime.scene().Destroy(w->gameObject());
    runtime.RunFrames(3);
    EXPECT_EQ(runtime.scene().routines().Count(), 0u);
}

TEST_F(RoutineTest, FixedStepWaitsFollowPhysicsSteps) {
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->FixedTicker());
    // At 0.02 s a step, 0.05 s holds two whole steps and leaves 0.01 s over. The second frame runs
    // at scale zero, so it adds no step and the count stays at 2.
    runtime.scene().Frame(0.05f);  // two steps
    EXPECT_EQ(w->fixedResumes, 2);
    Time::SetTimeScale(0);
    runtime.scene().Frame(0.05f);
    EXPECT_EQ(w->fixedResumes, 2);
}

TEST_F(RoutineTest, InactiveHostCannotStartRoutines) {
    LogCapture capture;
    Waiter* w = MakeWaiter();
    w->gameObject()->SetActive(false);
    // Zero is the id returned when no routine was started, and nothing is left in the scene's
    // count.
    EXPECT_EQ(w->StartRoutine(w->Ticker()), 0u);
    EXPECT_EQ(runtime.scene().routines().Count(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    LogCapture capture;
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->Throws());
    // Started after the throwing routine, so it also shows that the exception doesn't stop the
    // others from being resumed in the same frame.
    w->StartRoutine(w->Ticker());
    runtime.RunFrames(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(w->resumedAt.size(), 2u);
    EXPECT_EQ(runtime.scene().routines().Count(), 1u);
}

// Resumes once a frame and notes the frame in a list that outlives it.
class Ticking : public Component {
public:
    // Owned by the test, because the component itself is gone by the time the frames are checked.
    std::vector<int64_t>* out = nullptr;
    Routine Tick() {
        for (;;) {
            co_await NextFrame{};
            out->push_back(Time::frameCount());
        }
    }
};

TEST_F(RoutineTest, RoutineOfAnObjectDestroyedInAnotherUpdateDoesNotResume) {
    struct Killer : Component {
        Ref<GameObject> victim;
        void Update() override {
            // The routines have no entry for frame 3, so next-frame waits are resumed after
            // Update, and an object destroyed there is already passed over in that same frame.
            if (Time::frameCount() == 3) scene()->Destroy(victim.get());
        }
    };
    auto* killer = runtime.scene().CreateGameObject("killer")->AddComponent<Killer>();
    GameObject* victim = runtime.scene().CreateGameObject("victim");
    GameObject* kid = runtime.scene().CreateGameObject("kid", victim->transform());
    killer->victim = victim;
    std::vector<int64_t> victimFrames, kidFrames;
    auto* a = victim->AddComponent<Ticking>();
    a->out = &victimFrames;
    a->StartRoutine(a->Tick());
    auto* b = kid->AddComponent<Ticking>();
    b->out = &kidFrames;
    b->StartRoutine(b->Tick());
    runtime.RunFrames(4);
    EXPECT_EQ(victimFrames, (std::vector<int64_t>{1, 2})) << "destroyed in frame 3's Update";
    EXPECT_EQ(kidFrames, (std::vector<int64_t>{1, 2})) << "children go with it";
    EXPECT_EQ(runtime.scene().routines().Count(), 0u);
}

TEST_F(RoutineTest, ChildMovedOutOfADestroyedObjectCarriesOn) {
    GameObject* parent = runtime.scene().CreateGameObject("parent");
    GameObject* kid = runtime.scene().CreateGameObject("kid", parent->transform());
    std::vector<int64_t> frames;
    auto* t = kid->AddComponent<Ticking>();
    t->out = &frames;
    t->StartRoutine(t->Tick());
    runtime.RunFrames(1);
    runtime.scene().Destroy(parent);
    // Destroy takes effect later, not at the call, so a child moved out before the next frame is
    // no longer part of the doomed tree. It keeps its routine and goes on to record frames 2 and
    // 3.
    kid->transform()->SetParent(nullptr);
    runtime.RunFrames(2);
    EXPECT_TRUE(Ref<GameObject>(kid));
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, AbsurdSecondsWaitsSaturate) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double seconds;
        bool resumes;  // within a few frames
    };
    // Beyond the clock's range a wait never ends; a NaN or negative one ends on the next frame.
    const Case cases[] = {{1e300, false}, {inf, false}, {9.3e12, false},
                          {-1e300, true}, {-inf, true}, {nan, true}};
    runtime.RunFrames(2);  // the clock is past zero
    for (const Case& c : cases) {
        Waiter* w = MakeWaiter();
        w->StartRoutine(w->WaitSeconds(c.seconds));
        // Real seconds too: they count on their own clock.
        w->StartRoutine(w->WaitRealSeconds(c.seconds));
        runtime.RunFrames(3);
        // Two routines were started on this waiter, one on each clock, so the size is 2 when both
        // end and 0 when neither does. Each case makes its own waiter, as the endless waits of
        // earlier cases are still pending.
        EXPECT_EQ(w->resumedAt.size(), c.resumes ? 2u : 0u) << c.seconds;
    }
}

}  // namespace
