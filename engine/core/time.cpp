/*
 * Converts seconds to saturating microsecond ticks and answers the static time queries from one
 * current clock. The pointer to that clock is never null, because a built-in clock stands in until
 * a scene sets its own and again after a null is set.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
Clock fallbackClock;
Clock* currentClock = &fallbackClock;
}  // namespace

Ticks SecondsToTicks(double seconds) {
    const double ticks = seconds * kTicksPerSecond;
    // NaN fails both limit tests below and would reach llround, which has no defined result for
    // it.
    if (std::isnan(ticks)) return 0;
    constexpr double kLimit = static_cast<double>(kForeverTicks);
    if (ticks >= kLimit) return kForeverTicks;
    if (ticks <= -kLimit) return -kForeverTicks;
    // Rounding matters: 0.02f is slightly below 0.02 and gives about 19999.9996, which truncation
    // would turn into 19999.
    return static_cast<Ticks>(std::llround(ticks));
}

Ticks AddTicks(Ticks a, Ticks b) {
    Ticks sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    return b > 0 ? std::numeric_limits<Ticks>::max() : std::numeric_limits<Ticks>::min();
}

Clock& Time::Current() {
    return *currentClock;
}
void Time::SetCurrent(Clock* clock) {
    // The clock is not owned; it must outlive its time as the current one.
    currentClock = clock ? clock : &fallbackClock;
}

float Time::deltaTime() {
    const Clock& c = Current();
    return c.inFixedTimeStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() {
    return Current().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return Current().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN requests all end up as 0.0001, so the step stays positive.
    Current().fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::timeScale() {
    return Current().timeScale;
}
void Time::SetTimeScale(float scale) {
    Current().timeScale = std::max(0.0f, scale);
}
float Time::time() {
    const Clock& c = Current();
    return static_cast<float>(c.inFixedTimeStep ? c.fixedTime : c.time);
}
double Time::timePrecise() {
    // Stays at the frame's time even inside a fixed step, unlike time().
    return Current().time;
}
float Time::unscaledTime() {
    return static_cast<float>(Current().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(Current().fixedTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Current().realtimeSinceStartup);
}
int64_t Time::frameCount() {
    return Current().frameCount;
}
int Time::targetFrameRate() {
    return Current().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    Current().targetFrameRate = fps;
}
bool Time::inFixedTimeStep() {
    return Current().inFixedTimeStep;
}

}  // namespace engine
