/*
 * Checks the easing curves through EvaluateEase, first against hand-worked values and then by
 * properties that hold across the whole table: fixed ends, mirrored pairs, and overshoot in the
 * Back and Elastic families only. The tests walk kAll, so a curve missing from it is left out of
 * the property checks. Name lookup is checked in both directions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"

using namespace engine;

namespace {

// The order matters: Linear sits at index 0, then come triples of In, Out and InOut. The mirror
// test steps through the table by three from index 1 and relies on this.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked from the formulas. OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and InCirc at 0.6 is
    // 1 - sqrt(1 - 0.36) = 0.2.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutSine, 1.0f / 3, 0.5f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 1.0f / 32},    {Ease::InCirc, 0.6f, 0.2f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutElastic, 0.1f, 1.25f},    {Ease::InOutBack, 0.25f, -0.0996818f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " " << c.t;
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsExactlyAtOneAndMirrorsItsPair) {
    for (Ease e : kAll) {
        SCOPED_TRACE(std::string(EaseName(e)));
        // Compared exactly, with no tolerance: input outside 0 to 1 is held to the nearer end, and
        // NaN gives 0 instead of spreading into the animated value.
        EXPECT_EQ(EvaluateEase(e, 0), 0.0f);
        EXPECT_EQ(EvaluateEase(e, -1), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1), 1.0f);
        EXPECT_EQ(EvaluateEase(e, 2), 1.0f);
        EXPECT_EQ(EvaluateEase(e, std::nanf("")), 0.0f);
        for (float t = 0.05f; t < 1; t += 0.05f) EXPECT_TRUE(std::isfinite(EvaluateEase(e, t)));
    }
    // Out is In turned around, and each InOut passes the middle at one half.
    for (int family = 1; family + 2 < static_cast<int>(std::size(kAll)); family += 3) {
        const Ease in = kAll[family];
        const Ease out = kAll[family + 1];
        const Ease inOut = kAll[family + 2];
        SCOPED_TRACE(std::string(EaseName(in)));
        // For the Quad family at t = 0.1, Out must give 1 - 0.9 * 0.9 = 0.19.
        for (float t = 0.1f; t < 1; t += 0.1f)
            EXPECT_NEAR(EvaluateEase(out, t), 1 - EvaluateEase(in, 1 - t), 2e-5f) << t;
        EXPECT_NEAR(EvaluateEase(inOut, 0.5f), 0.5f, 1e-6f);
        // InOutBack overshoots harder than InBack, by design of the curve.
        if (in != Ease::InBack) {
            // An InOut curve is its In curve squeezed into the first half: InOutQuad at 0.25 is
            // 0.25 / 2 = 0.125. For Back the same sum gives about -0.044, while the curve gives
            // about -0.0997.
            EXPECT_NEAR(EvaluateEase(inOut, 0.25f), EvaluateEase(in, 0.5f) / 2, 1e-6f);
        }
    }
}

TEST(EaseTest, OvershootOnlyWhereTheCurveIsMeantTo) {
    for (Ease e : kAll) {
        // Starting from the end values means lo and hi move only when the curve leaves the range 0
        // to 1.
        float lo = 0;
        float hi = 1;
        for (float t = 0.01f; t < 1; t += 0.01f) {
            lo = std::min(lo, EvaluateEase(e, t));
            hi = std::max(hi, EvaluateEase(e, t));
        }
        const std::string name(EaseName(e));
        const bool overshoots =
            name.find("Back") != std::string::npos || name.find("Elastic") != std::string::npos;
        // An equality, so it fails both ways: when a plain curve overshoots, and when a Back or
        // Elastic curve doesn't. The margin of 1e-4 absorbs rounding.
        EXPECT_EQ(overshoots, lo < -1e-4f || hi > 1 + 1e-4f) << name;
    }
}

TEST(EaseTest, NamesRoundTrip) {
    for (Ease e : kAll) {
        // For Linear itself the starting value already matches, so there only the returned true
        // proves the lookup.
        Ease back = Ease::Linear;
        ASSERT_TRUE(EaseFromName(EaseName(e), back));
        EXPECT_EQ(back, e);
    }
    // Starts on a value other than the default ease, so a failed lookup that wrote Linear or the
    // default would show.
    Ease unchanged = Ease::InBack;
    EXPECT_FALSE(EaseFromName("OutWobble", unchanged));
    EXPECT_EQ(unchanged, Ease::InBack);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
