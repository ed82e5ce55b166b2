#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/mathf.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "math_test_util.h"

namespace engine {
namespace {

using testing::Near;

struct SmoothDampCase {
    const char* name;
    float current, target, rate, smoothTime, dt;
    float expectedResult, expectedRate;
};

// Expected values worked out from the formula:
//   w = 2 / max(0.0001, smoothTime); x = w * dt; e = 1 / (1 + x + 0.48 x^2 + 0.235 x^3)
//   c = current - target; t = (rate + w c) dt; rate' = (rate - w t) e; result = target + (c + t) e
const SmoothDampCase kSmoothDampCases[] = {
    // w = 2/0.3 = 6.666667, x = 0.133333, x^2 = 0.017778, x^3 = 0.002370
    // e = 1 / (1 + 0.133333 + 0.008533 + 0.000557) = 1 / 1.142424 = 0.875332
    // c = -10, t = (0 + 6.666667 * -10) * 0.02 = -1.333333
    // rate' = (0 + 6.666667 * 1.333333) * 0.875332 = 8.888889 * 0.875332 = 7.780729
    // result = 10 + (-10 - 1.333333) * 0.875332 = 10 - 9.920429 = 0.079571
    {"FromRest", 0, 10, 0, 0.3f, 0.02f, 0.079571f, 7.780729f},
    // w = 2, x = 0.2, e = 1 / (1 + 0.2 + 0.0192 + 0.00188) = 1 / 1.22108 = 0.818947
    // c = -10, t = (5 - 20) * 0.1 = -1.5
    // rate' = (5 + 3) * 0.818947 = 6.551577; result = 10 + (-11.5) * 0.818947 = 0.582108
    {"CarriedRate", 0, 10, 5, 1.0f, 0.1f, 0.582108f, 6.551577f},
    // Downwards: w = 4, x = 0.2, e = 0.818947, c = 10, t = (0 + 40) * 0.05 = 2
    // rate' = (0 - 8) * 0.818947 = -6.551577; result = 0 + 12 * 0.818947 = 9.827366
    {"Downwards", 10, 0, 0, 0.5f, 0.05f, 9.827366f, -6.551577f},
    // Smoothing time 0 uses 0.0001: w = 20000, x = 400,
    // e = 1 / (1 + 400 + 76800 + 15040000) = 1 / 15117201 = 6.614970e-8
    // c = -10, t = (0 - 200000) * 0.02 = -4000
    // rate' = (0 + 80000000) * 6.614970e-8 = 5.291976; result = 10 - 4010 * 6.614970e-8 = 9.999735
    {"ZeroSmoothTime", 0, 10, 0, 0.0f, 0.02f, 9.999735f, 5.291976f},
    // A zero time step leaves the value and the rate alone: x = 0, e = 1, t = 0.
    {"ZeroTimeStep", 3, 10, 2, 0.3f, 0.0f, 3.0f, 2.0f},
    // Starting on the target with a rate drifts off without clamping (nothing was passed):
    // c = 0, t = 3 * 0.02 = 0.06, rate' = (3 - 0.4) * 0.875332 = 2.275863,
    // result = 4 + 0.06 * 0.875332 = 4.052520
    {"OnTargetWithRate", 4, 4, 3, 0.3f, 0.02f, 4.052520f, 2.275863f},
    // Overshoot: c = -1, t = (100 - 6.666667) * 0.02 = 1.866667,
    // result = 1 + 0.866667 * 0.875332 = 1.758621 > target, so it lands on 1 with rate 0.
    {"OvershootClamped", 0, 1, 100, 0.3f, 0.02f, 1.0f, 0.0f},
    // Same from above: c = 1, t = (-100 + 6.666667) * 0.02 = -1.866667, result = 0.241379 < 1.
    {"OvershootClampedFromAbove", 2, 1, -100, 0.3f, 0.02f, 1.0f, 0.0f},
};

void PrintTo(const SmoothDampCase& c, std::ostream* out) {
    *out << c.name;
}

class SmoothDampTable : public ::testing::TestWithParam<SmoothDampCase> {};

TEST_P(SmoothDampTable, MatchesHandComputedStep) {
    const SmoothDampCase& c = GetParam();
    float rate = c.rate;
    const float result = Mathf::SmoothDamp(c.current, c.target, rate, c.smoothTime, c.dt);
    EXPECT_NEAR(result, c.expectedResult, 2e-5f);
    EXPECT_NEAR(rate, c.expectedRate, 2e-5f * std::max(1.0f, std::fabs(c.expectedRate)));
}

INSTANTIATE_TEST_SUITE_P(Mathf, SmoothDampTable, ::testing::ValuesIn(kSmoothDampCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mathf, SmoothDampConvergesWithoutPassingTarget) {
    float value = 0.0f;
    float rate = 0.0f;
    for (int i = 0; i < 200; ++i) {
        const float next = Mathf::SmoothDamp(value, 10.0f, rate, 0.3f, 0.02f);
        ASSERT_GE(next, value) << "step " << i;
        ASSERT_LE(next, 10.0f) << "step " << i;
        value = next;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(Mathf, SmoothDampVectorsWorkPerComponent) {
    // x: the FromRest case; y: the overshoot case, which clamps on its own.
    Vector2 rate2{0.0f, 100.0f};
    const Vector2 v2 = Mathf::SmoothDamp(Vector2{0, 0}, Vector2{10, 1}, rate2, 0.3f, 0.02f);
    EXPECT_TRUE(Near(v2, {0.079571f, 1.0f}, 2e-5f));
    EXPECT_TRUE(Near(rate2, {7.780729f, 0.0f}, 1e-4f));

    // z moves independently of x and y: it matches the scalar step.
    Vector3 rate3{0, 100, 0};
    const Vector3 v3 = Mathf::SmoothDamp(Vector3{0, 0, 1}, Vector3{10, 1, 0}, rate3, 0.3f, 0.02f);
    float rz = 0;
    const float z = Mathf::SmoothDamp(1.0f, 0.0f, rz, 0.3f, 0.02f);
    EXPECT_TRUE(Near(v3, {0.079571f, 1.0f, z}, 2e-5f));
    EXPECT_TRUE(Near(rate3, {7.780729f, 0.0f, rz}, 1e-4f));
    EXPECT_LT(z, 1.0f);
    EXPECT_GT(z, 0.0f);
}

TEST(Mathf, SmoothDampAngleTakesShortestArc) {
    float rate = 0.0f;
    // From 350 towards 10 the short way is +20 degrees, i.e. towards 370.
    const float a = Mathf::SmoothDampAngle(350.0f, 10.0f, rate, 0.3f, 0.02f);
    EXPECT_GT(a, 350.0f);
    EXPECT_GT(rate, 0.0f);
}

struct DeltaAngleCase {
    float current, target, expected;
};

TEST(Mathf, DeltaAngleTable) {
    const DeltaAngleCase cases[] = {
        {-30, 330, 0},  {350, 10, 20},       {10, 350, -20},       {0, 180, 180},  {180, 0, 180},
        {0, -180, 180}, {0, 90, 90},         {90, 0, -90},         {720, 45, 45},  {0, 540, 180},
        {45, 45, 0},    {0, 179.5f, 179.5f}, {0, 180.5f, -179.5f}, {-720, 721, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f)
            << c.current << " -> " << c.target;
    }
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 5), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 5), 4);
    EXPECT_FLOAT_EQ(Mathf::Repeat(10, 5), 0);
    EXPECT_EQ(Mathf::Repeat(3, 0), 0);
    // A remainder that rounds up to the length wraps to 0 instead.
    const float r = Mathf::Repeat(-1e-7f, 360.0f);
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 360.0f);
    EXPECT_FALSE(std::signbit(Mathf::Repeat(-0.0f, 360.0f)));

    EXPECT_FLOAT_EQ(Mathf::PingPong(1, 3), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(6, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 3), 1);
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(10, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, -2), -2);  // a negative step moves away
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 370);
}

TEST(Mathf, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1);
    // Mixed arguments clamp as floats; all-int arguments stay int.
    static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
    EXPECT_FLOAT_EQ(Mathf::Clamp(2.5f, 0, 1), 1);
    EXPECT_FLOAT_EQ(Mathf::Clamp(7, 0.5f, 2.5f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(-1.0, 0, 1), 0);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 2), 4);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 2), 6);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 9), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 9), 0);
}

TEST(Mathf, SignAndApproximately) {
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(2), 1);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-6f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 1.0f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-3f));
}

}  // namespace
}  // namespace engine
