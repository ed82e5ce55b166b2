/*
 * Plays sequences of tweens, intervals and callbacks frame by frame and checks on which frame each
 * step takes effect. Callbacks made by Timeline::Mark write the frame number and a label into a
 * shared list, which the tests compare with the expected order. The later tests cover the ways a
 * sequence ends early, the steps it refuses, and nesting. Frame numbers count from 1 in a new
 * runtime, so at 0.05 s a step due at 0.3 s lands on frame 6.
 */
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween/sequence.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

// Records (frame, event) pairs.
struct Timeline {
    std::vector<std::pair<int64_t, std::string>> events;
    // The returned callback keeps a pointer to this Timeline, so the Timeline must stay in place
    // for as long as the sequence may call it. The label is copied.
    std::function<void()> Mark(std::string what) {
        return [this, what] { events.emplace_back(Time::frameCount(), what); };
    }
};

using SequenceTest = TweenTest;

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackKeepTheirPlaces) {
    Transform* t = Make("t")->transform();
    Timeline log;
    Sequence seq = Sequence::Create(&scene());
    seq.Append(Tween::MoveX(*t, 1, 0.2f))           // 0.0 - 0.2
        .Join(Tween::Scale(*t, 2.0f, 0.1f))         // 0.0 - 0.1
        .AppendInterval(0.1f)                       // 0.2 - 0.3
        .AppendCallback(log.Mark("callback"))       // 0.3
        .Append(Tween::MoveX(*t, 0, 0.2f))          // 0.3 - 0.5, starting from x = 1
        .Insert(0.05f, Tween::MoveY(*t, 3, 0.05f))  // 0.05 - 0.1
        .OnComplete(log.Mark("done"));
    // Join and Insert overlap the first move and end before it does, so they add nothing: 0.2 +
    // 0.1 + 0.2.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    // Now at 0.1 s: the joined scale and the inserted move have both just ended, while the first
    // move is half way through its time.
    runtime.RunFrames(2, 0.05f);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(t->position().y, 3.0f);
    EXPECT_LT(t->position().x, 1.0f);
    // Now at 0.2 s, where the first move ends and the interval begins.
    runtime.RunFrames(2, 0.05f);
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_TRUE(log.events.empty());
    runtime.RunFrames(2, 0.05f);
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0], std::make_pair(int64_t{6}, std::string("callback")));
    EXPECT_EQ(t->position().x, 1.0f);
    // Now at 0.4 s, in the middle of the move back. It reads its start value when its turn comes,
    // so it leaves from 1 and not from the 0 that x had when the sequence was built.
    runtime.RunFrames(2, 0.05f);
    EXPECT_GT(t->position().x, 0.0f);
    EXPECT_LT(t->position().x, 1.0f);
    runtime.RunFrames(2, 0.05f);
    EXPECT_EQ(t->position().x, 0.0f);
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.events[1], std::make_pair(int64_t{10}, std::string("done")));
    EXPECT_FALSE(seq.IsActive());
}

// A frame-by-frame flip book: show, one frame every 0.08 s, hide.
Sequence FlipBook(Scene& scene, Timeline& log, int frames) {
    // Callbacks take no time, so "show" and "frame0" fall together at 0 s, and "hide" falls at the
    // end of the last interval: 3 frames give 0.24 s.
    Sequence seq = Sequence::Create(&scene);
    seq.AppendCallback(log.Mark("show"));
    for (int i = 0; i < frames; ++i) {
        seq.AppendCallback(log.Mark("frame" + std::to_string(i)));
        seq.AppendInterval(0.08f);
    }
    seq.AppendCallback(log.Mark("hide"));
    return seq;
}

TEST_F(SequenceTest, CallbacksAndIntervalsPlayAtOnceAndOnTime) {
    Timeline log;
    // The returned handle is dropped and the sequence still plays, so a handle doesn't keep it
    // alive.
    FlipBook(scene(), log, 3);
    // Made before the first frame, it plays that frame's 0.02 s: 0.08 s is reached on frame 4.
    runtime.RunFrames(13, 0.02f);
    const std::vector<std::pair<int64_t, std::string>> expected = {
        {1, "show"}, {1, "frame0"}, {4, "frame1"}, {8, "frame2"}, {12, "hide"}};
    EXPECT_EQ(log.events, expected);
}

TEST_F(SequenceTest, KillWithoutCompletingDropsTheRemainingSteps) {
    Timeline log;
    Sequence first = FlipBook(scene(), log, 3);
    // Stops at 0.12 s, after "frame1" at 0.08 s and before "frame2" at 0.16 s, which must never be
    // recorded.
    runtime.RunFrames(6, 0.02f);
    first.Kill();
    // Made after frame 6, so frame 7 is its first and its 0.08 s are up on frame 10.
    Sequence second = FlipBook(scene(), log, 1);
    runtime.RunFrames(20, 0.02f);
    const std::vector<std::pair<int64_t, std::string>> expected = {
        {1, "show"}, {1, "frame0"}, {4, "frame1"}, {7, "show"}, {7, "frame0"}, {10, "hide"}};
    EXPECT_EQ(log.events, expected);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(first.IsComplete());
    EXPECT_TRUE(second.IsComplete());
}

TEST_F(SequenceTest, KillCompletingRunsEveryRemainingStepAndEndValue) {
    Transform* t = Make("t")->transform();
    Timeline log;
    Tween move = Tween::MoveX(*t, 4, 1.0f);
    Sequence seq = Sequence::Create(&scene());
    seq.AppendCallback(log.Mark("a")).Append(move).AppendCallback(log.Mark("b"));
    seq.OnComplete(log.Mark("done"));
    runtime.RunFrames(2, 0.05f);
    // Runs the rest at once, inside the call: the move jumps to 4, then "b" and "done" follow in
    // order. "a" has already run and isn't repeated, hence three events.
    seq.Kill(true);
    EXPECT_EQ(t->position().x, 4.0f);
    ASSERT_EQ(log.events.size(), 3u);
    EXPECT_EQ(log.events[1].second, "b");
    EXPECT_EQ(log.events[2].second, "done");
    EXPECT_FALSE(move.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsStepsAndTimeScaleZeroFreezesIt) {
    Transform* t = Make("t")->transform();
    Tween move = Tween::MoveX(*t, 4, 1.0f);
    Sequence seq = Sequence::Create(&scene());
    seq.Append(move);
    runtime.RunFrames(2, 0.05f);
    const float x = t->position().x;
    SetTimeScale(0);
    runtime.RunFrames(10, 0.05f);
    EXPECT_EQ(t->position().x, x);
    // Killed while frozen. The tween inside must end with it, or the 1.5 s played after the scale
    // returns to 1 would move x again.
    seq.Kill();
    EXPECT_FALSE(move.IsActive());
    SetTimeScale(1);
    runtime.RunFrames(30, 0.05f);
    EXPECT_EQ(t->position().x, x);
    EXPECT_EQ(player().ActiveCount(), 0u);
}

TEST_F(SequenceTest, DestroyedTargetEndsTheSequenceBeforeItsCallbacksRun) {
    GameObject* effect = Make("effect");
    Timeline log;
    Sequence seq = FlipBook(scene(), log, 3);
    // Ties the sequence to the object; its callbacks alone don't refer to it. The object is
    // destroyed after 0.04 s, before "frame1" is due.
    seq.SetTarget(effect);
    runtime.RunFrames(2, 0.02f);
    scene().Destroy(effect);
    runtime.RunFrames(20, 0.02f);
    EXPECT_EQ(log.events.size(), 2u);  // show, frame0
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, RefusesStepsOnceStartedAndTweensThatAlreadyRun) {
    Transform* t = Make("t")->transform();
    Tween running = Tween::MoveX(*t, 1, 1.0f);
    Sequence seq = Sequence::Create(&scene());
    seq.AppendInterval(1);
    runtime.RunFrames(1, 0.05f);
    // Opened after the first frame, so it catches the warnings for the two refused calls below.
    LogCapture capture;
    seq.Append(Tween::MoveY(*t, 1, 0.1f));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "once it has started"));
    Sequence other = Sequence::Create(&scene());
    other.Append(running);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "before it has started"));
    // A refused step leaves the duration as it was: 0 for the empty sequence, 1 for the one with
    // its interval.
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
}

TEST_F(SequenceTest, NestedSequencesAndDelaysInsideASequence) {
    Transform* t = Make("t")->transform();
    Timeline log;
    Sequence inner = Sequence::Create(&scene());
    inner.AppendInterval(0.1f).AppendCallback(log.Mark("inner"));
    Sequence outer = Sequence::Create(&scene());
    outer.Append(Tween::MoveX(*t, 1, 0.1f).SetDelay(0.1f))
        .Append(inner)
        .AppendCallback(log.Mark("outer"));
    // The delay counts as part of the step: 0.1 delay + 0.1 move + 0.1 for the inner sequence.
    EXPECT_FLOAT_EQ(outer.Duration(), 0.3f);
    runtime.RunFrames(2, 0.05f);
    EXPECT_EQ(t->position().x, 0.0f);
    runtime.RunFrames(2, 0.05f);
    EXPECT_EQ(t->position().x, 1.0f);
    // Both callbacks are due at 0.3 s, on the same frame, and the inner one must still run first.
    runtime.RunFrames(2, 0.05f);
    const std::vector<std::pair<int64_t, std::string>> expected = {{6, "inner"}, {6, "outer"}};
    EXPECT_EQ(log.events, expected);
}

}  // namespace
