/*
 * Checks the engine's random generator in two ways: exact values where the sequence is fixed by
 * the seed, and bounds and spread where many draws are sampled. Each test builds its own generator
 * from a fixed seed, so a failure repeats on each run and the statistical limits cannot fail by
 * chance from one run to the next. Draws advance the generator's state, so adding, removing or
 * reordering calls in a test changes the values that follow.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <vector>

#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
    Random a(1234);
    Random b(1234);
    Random other(1235);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const uint32_t va = a.NextUInt();
        ASSERT_EQ(va, b.NextUInt());
        if (va != other.NextUInt()) ++differences;
    }
    EXPECT_GT(differences, 990);

    Random c(99);
    std::vector<float> first;
    for (int i = 0; i < 10; ++i) first.push_back(c.Range(-5.0f, 5.0f));
    // Reseeding must restart the whole sequence, so the ten floats drawn before have to come back
    // bit for bit.
    c.SetSeed(99);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(c.Range(-5.0f, 5.0f), first[i]);
}

TEST(Random, SequenceIsPinnedAcrossPlatforms) {
    // xoshiro128** seeded by four splitmix32 outputs of the seed; these words are what any
    // correct build produces, whatever the compiler or standard library.
    Random r(42);
    const uint32_t expected[] = {0xa91e1cacu, 0x207b36e9u, 0x1c987ffau, 0xd09fde9eu};
    for (uint32_t e : expected) EXPECT_EQ(r.NextUInt(), e);
    Random zero(0);
    EXPECT_EQ(zero.NextUInt(), 0xe308dc58u);

    // The range mapping is integer-only, so ranges are pinned too.
    Random ranged(2024);
    const int percent[] = {59, 47, 66, 23, 32, 48, 83, 68};
    for (int e : percent) EXPECT_EQ(ranged.Range(0, 100), e);
    const int wide[] = {211, -476, 686, -240};
    // These values continue the stream after the eight percent draws, so the two loops cannot be
    // swapped or shortened.
    for (int e : wide) EXPECT_EQ(ranged.Range(-1000, 1000), e);
}

TEST(Random, IntRangeExcludesMaxAndCoversAll) {
    Random r(5);
    std::map<int, int> counts;
    for (int i = 0; i < 7000; ++i) {
        const int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        ++counts[v];
    }
    EXPECT_EQ(counts.size(), 7u);
    // Each of 7 values expects 1000 hits; 6 standard deviations is about 170.
    for (const auto& [value, count] : counts) EXPECT_NEAR(count, 1000, 200) << value;
}

TEST(Random, IntRangeEdgeCases) {
    Random r(8);
    EXPECT_EQ(r.Range(5, 5), 5);
    // With integers a reversed range yields the first argument, whereas the float overload accepts
    // swapped bounds and draws between them.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(7, 8), 7);
    std::set<int> extremes;
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so a signed
        // subtraction would overflow.
        const int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        extremes.insert(v < 0 ? -1 : 1);
    }
    EXPECT_EQ(extremes.size(), 2u);
}

TEST(Random, FloatRangeStaysWithinBounds) {
    Random r(6);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        const float v = r.Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        const float swapped = r.Range(3.0f, -2.0f);
        ASSERT_GE(swapped, -2.0f);
        ASSERT_LE(swapped, 3.0f);
        const float value = r.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
    // About 1 in 60 draws falls within 0.01 of either end, some 167 out of 10000, so both ends
    // must be reached.
    EXPECT_LT(lo, 0.11f);
    EXPECT_GT(hi, 0.69f);
    EXPECT_EQ(r.Range(5.0f, 5.0f), 5.0f);
}

TEST(Random, InsideUnitCircle) {
    Random r(9);
    int quadrants[4] = {};
    for (int i = 0; i < 4000; ++i) {
        const Vector2 p = r.InsideUnitCircle();
        ASSERT_LE(p.SqrMagnitude(), 1.0f);
        // Bit 0 is set for x >= 0 and bit 1 for y >= 0, so (-0.5, 0.5) counts in quadrant 2.
        ++quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
    }
    for (int q : quadrants) EXPECT_NEAR(q, 1000, 150);
}

TEST(Random, GlobalIsOneInstance) {
    EXPECT_EQ(&Random::Global(), &Random::Global());
}

}  // namespace
}  // namespace engine
