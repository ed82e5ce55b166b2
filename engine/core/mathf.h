#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {

struct Vector2;
struct Vector3;

// Scalar helpers shared by the vector, rotation and gameplay code. Angles are in degrees unless a
// name says otherwise.
namespace Mathf {

constexpr float PI = 3.14159265358979323846f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
// Tolerance for "is this length zero" checks and the absolute floor of Approximately.
constexpr float Epsilon = 1e-5f;

constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
// n + 1, except that the largest int stays as it is: saved counters stop there instead of wrapping
// to a negative count (or overflowing, which is undefined).
constexpr int SaturatingIncrement(int n) {
    return n < std::numeric_limits<int>::max() ? n + 1 : n;
}
// Mixed arguments such as Clamp(speed, 0, 10) clamp as floats rather than being ambiguous.
template <class V, class L, class H>
requires(std::is_arithmetic_v<V>&& std::is_arithmetic_v<L>&& std::is_arithmetic_v<H> &&
         (std::is_floating_point_v<V> || std::is_floating_point_v<L> ||
          std::is_floating_point_v<H>)) constexpr float Clamp(V v, L lo, H hi) {
    return Clamp(static_cast<float>(v), static_cast<float>(lo), static_cast<float>(hi));
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Where v lies between a and b, in [0,1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}

constexpr float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

// Steps current towards target by at most maxDelta without passing it (a negative maxDelta moves
// away).
constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float diff = target - current;
    if ((diff < 0 ? -diff : diff) <= maxDelta) return target;
    return current + Sign(diff) * maxDelta;
}

// t wrapped into [0, length); 0 for a non-positive length.
float Repeat(float t, float length);
// t bounced between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference from current to target in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Moves an angle towards target by at most maxDelta degrees along the shortest arc.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Equal within a relative tolerance of Epsilon (absolute near zero).
inline bool Approximately(float a, float b) {
    const float scale = std::max({1.0f, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= Epsilon * scale;
}

// Critically damped smoothing towards target. `rate` carries the velocity between calls. A step
// that would pass the target (from the side current was on) lands on it and zeroes the rate.
float SmoothDamp(float current, float target, float& rate, float smoothTime, float deltaTime);
// Per component, each component with its own overshoot clamp.
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& rate, float smoothTime,
                   float deltaTime);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& rate, float smoothTime,
                   float deltaTime);
// Angle smoothing in degrees along the shortest arc.
float SmoothDampAngle(float current, float target, float& rate, float smoothTime, float deltaTime);

}  // namespace Mathf
}  // namespace engine
