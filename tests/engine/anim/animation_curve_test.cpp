/*
 * Checks how AnimationCurve finds the value at a time: which key's interpolation rules a segment,
 * how tangents shape it, and what happens at jumps and outside the keys. The curves are built in
 * code, so no runtime or component is involved. The last test compares lookups that carry a cursor
 * with lookups on a fresh curve.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/anim/animation_curve.h"

using namespace engine;

namespace {

using I = CurveInterpolation;

TEST(AnimationCurveTest, InterpolatesEachSegmentByItsStartKey) {
    AnimationCurve curve(
        {{0, 0, 0, 0, I::Linear}, {1, 10, 0, 0, I::Step}, {2, 20, 0, 0, I::Smooth}, {3, 0, 0, 0}});
    struct Case {
        float time, value;
    };
    // Times before the first key or after the last give that key's value. The Step segment holds
    // 10 up to 1.999, and the smooth one passes 10 halfway from 20 to 0.
    for (Case c :
         {Case{-1, 0}, Case{0, 0}, Case{0.25f, 2.5f}, Case{0.5f, 5}, Case{1, 10}, Case{1.5f, 10},
          Case{1.999f, 10}, Case{2, 20}, Case{2.5f, 10}, Case{3, 0}, Case{9, 0}}) {
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-4) << "t=" << c.time;
    }
}

TEST(AnimationCurveTest, SmoothFollowsTheTangents) {
    // Slope 4 at both ends of [0, 1] from 0 to 4: the Hermite curve is the straight line y = 4t.
    AnimationCurve line({{0, 0, 4, 4, I::Smooth}, {1, 4, 4, 4}});
    for (float t : {0.1f, 0.3f, 0.5f, 0.9f}) EXPECT_NEAR(line.Evaluate(t), 4 * t, 1e-5);
    // Flat tangents ease in and out: slower than linear near the keys.
    AnimationCurve ease({{0, 0, 0, 0, I::Smooth}, {1, 1, 0, 0}});
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);
}

TEST(AnimationCurveTest, AutoTangentsTakeTheNeighboursSlopeAndAreFlatAtTheEnds) {
    std::vector<Keyframe> keys = {{0, 0}, {1, 10}, {2, 30}, {3, 30}};
    AnimationCurve::AutoTangents(keys, {false, false, true, false});
    EXPECT_FLOAT_EQ(keys[0].outTangent, 0);
    // The slope runs between the neighbours: (30 - 0) / (2 - 0) = 15. Key 2 would get (30 - 10) /
    // 2 = 10, but its flag keeps the given 0.
    EXPECT_FLOAT_EQ(keys[1].inTangent, 15);
    EXPECT_FLOAT_EQ(keys[1].outTangent, 15);
    EXPECT_FLOAT_EQ(keys[2].outTangent, 0) << "given tangents stay";
    EXPECT_FLOAT_EQ(keys[3].inTangent, 0);
}

TEST(AnimationCurveTest, EqualKeyTimesMakeAJump) {
    AnimationCurve curve({{0, 0}, {1, 1}, {1, 5}, {2, 5}});
    EXPECT_NEAR(curve.Evaluate(0.999f), 1, 1e-2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 5);
}

TEST(AnimationCurveTest, CursorEvaluationMatchesASearchFromScratch) {
    std::vector<Keyframe> keys;
    for (int i = 0; i < 40; ++i)
        keys.push_back({i * 0.1f, static_cast<float>((i * 7) % 11), 0, 0, I::Linear});
    AnimationCurve curve(keys);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> jump(-0.5f, 1.0f);
    int cursor = 0;
    float t = 0;
    for (int i = 0; i < 2000; ++i) {
        // Steps run from -0.1 to 0.2 and wrap at 4.2, past the last key at 3.9, so the cursor must
        // cope with going back, skipping keys and starting over.
        t = std::fmod(std::abs(t + jump(rng) * 0.2f), 4.2f);
        AnimationCurve fresh(keys);
        EXPECT_FLOAT_EQ(curve.Evaluate(t, cursor), fresh.Evaluate(t)) << "t=" << t;
    }
}

}  // namespace
