/*
 * Checks that the engine's clock stays exact and in range whatever it is fed. Times are kept as
 * whole ticks, a million to the second, so the tests can compare them with ==. They cover the
 * conversion from seconds, frame times that are not usable numbers, and delays too long for the
 * clock to reach.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Counts fixed steps and notes the frame time it reads in Update.
class StepCounter : public Component {
public:
    int steps = 0;
    // Starts at -1, which no frame time produces, so a reading of 0 proves that Update ran.
    float lastDelta = -1;
    void FixedUpdate() override { ++steps; }
    void Update() override { lastDelta = Time::deltaTime(); }
};

TEST(TimeTest, SecondsToTicksSaturates) {
    constexpr Ticks kMax = kForeverTicks;
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double seconds;
        Ticks ticks;
    };
    // 1e12 s still converts exactly to 1e18 ticks. 9.3e12 s would be 9.3e18, past the 64-bit
    // maximum of about 9.22e18, so it is clamped to the forever value, as infinity is. NaN has no
    // order to clamp by and becomes 0.
    const Case cases[] = {
        {0.02, 20000},
        {1.5, 1500000},
        {-0.25, -250000},
        {1e12, 1000000000000000000},
        {1e300, kMax},
        {-1e300, -kMax},
        {inf, kMax},
        {-inf, -kMax},
        {9.3e12, kMax},
        {-9.3e12, -kMax},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SecondsToTicks(c.seconds), c.ticks) << c.seconds;
    // Saturated values still add up without overflow; the clock's own sums saturate at the range.
    EXPECT_GT(SecondsToTicks(inf) + SecondsToTicks(inf) + SecondsToTicks(inf), kMax);
    constexpr Ticks kTop = std::numeric_limits<Ticks>::max();
    constexpr Ticks kBottom = std::numeric_limits<Ticks>::min();
    // The plain sum would pass the maximum by 5, and signed overflow is undefined in C++, so
    // AddTicks has to stop at the limit.
    EXPECT_EQ(AddTicks(kTop - 5, 10), kTop);
    EXPECT_EQ(AddTicks(kBottom + 5, -10), kBottom);
    EXPECT_EQ(AddTicks(-7, 10), 3);
}

TEST(TimeTest, BadFrameTimesCountAsZeroWithOneWarning) {
    LogCapture capture;
    Runtime runtime;
    Scene& scene = runtime.scene();
    auto* counter = scene.CreateGameObject("counter")->AddComponent<StepCounter>();
    scene.Frame(0.02f);
    ASSERT_EQ(counter->steps, 1);
    const float bad[] = {kNaN, kInf, -kInf, -0.5f, kNaN, kNaN, -1e30f};
    // One good frame has run, so this starts at 20000. Each round adds nothing for the bad frame
    // and 60000 for the three good ones: 80000 after the first, 140000 after the second.
    Ticks ticks = scene.clock().timeTicks;
    int steps = counter->steps;
    for (float delta : bad) {
        SCOPED_TRACE(delta);
        scene.Frame(delta);
        EXPECT_EQ(counter->steps, steps) << "a bad frame runs no step";
        // Update still runs in a bad frame and reads a delta of zero.
        EXPECT_EQ(counter->lastDelta, 0.0f);
        EXPECT_EQ(scene.clock().timeTicks, ticks) << "and takes no time";
        // Normal frames go on as before.
        for (int i = 0; i < 3; ++i) scene.Frame(0.02f);
        steps += 3;
        ticks += 3 * 20000;
        EXPECT_EQ(counter->steps, steps);
        EXPECT_FLOAT_EQ(counter->lastDelta, 0.02f);
        EXPECT_EQ(scene.clock().timeTicks, ticks);
        EXPECT_EQ(scene.clock().unscaledTicks, ticks);
        EXPECT_EQ(scene.clock().fixedTicks, ticks);
        EXPECT_TRUE(std::isfinite(scene.clock().realtimeSinceStartup));
        EXPECT_NEAR(Time::time(), ticks / kTicksPerSecond, 1e-6);
    }
    // Seven bad frames give one warning between them, so a lasting fault doesn't flood the log.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "frame time"));
}

TEST(TimeTest, AbsurdDestroyDelayKeepsTheObject) {
    Runtime runtime;
    Scene& scene = runtime.scene();
    // Moves the clock off zero, so that adding a huge delay to the current time could overflow. A
    // sum that wrapped to a negative time would destroy the objects at once.
    runtime.RunFrames(2, 0.02f);
    Ref<GameObject> forever(scene.CreateGameObject("forever"));
    scene.Destroy(forever.get(), 1e30f);
    Ref<GameObject> infinite(scene.CreateGameObject("infinite"));
    scene.Destroy(infinite.get(), kInf);
    runtime.RunFrames(5, 0.02f);
    EXPECT_TRUE(forever);
    EXPECT_TRUE(infinite);
}

}  // namespace
