#pragma once

#include <cstdint>
#include <limits>

namespace engine {

// Scaled and unscaled time are summed in whole microseconds so long waits never drift (a frame of
// 0.02f is exactly 20000 ticks, however many frames pass).
using Ticks = int64_t;
constexpr double kTicksPerSecond = 1e6;
// Conversions saturate at +-kForeverTicks (about 73,000 years), a quarter of the range, so an
// absurd wait lasts for ever and a few saturated values still add up without overflow.
constexpr Ticks kForeverTicks = std::numeric_limits<Ticks>::max() / 4;
// Saturating (see kForeverTicks); NaN is 0.
Ticks SecondsToTicks(double seconds);
// a + b, saturating: clock sums and due times never overflow.
Ticks AddTicks(Ticks a, Ticks b);

// The clock of a scene. Game code reads it through the static Time accessors.
struct Clock {
    Ticks timeTicks = 0;
    Ticks unscaledTicks = 0;
    Ticks fixedTicks = 0;
    Ticks fixedAccumulatorTicks = 0;
    double time = 0;  // scaled game time at the start of this frame
    double unscaledTime = 0;
    double fixedTime = 0;  // scaled time consumed by fixed steps
    double realtimeSinceStartup = 0;
    float deltaTime = 0;  // scaled frame delta
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedTimeStep = false;
};

// Static view of the current scene's clock. Inside a fixed step deltaTime is the step length.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static double timePrecise();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static int64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool inFixedTimeStep();

    // The clock that the static accessors read (set by the scene that runs).
    static Clock& Current();
    static void SetCurrent(Clock* clock);
};

}  // namespace engine
