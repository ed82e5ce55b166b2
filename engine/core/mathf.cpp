/*
 * Wraps, bounces and eases floats and angles without keeping state. The angle functions reduce to
 * the plain ones through the shortest signed difference, which itself rests on Repeat. Smoothing
 * hands its velocity back through the rate reference, so a caller keeps one rate per smoothed
 * value.
 */
#include "engine/core/mathf.h"

#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace engine::Mathf {

// fmod keeps the sign of t, so Repeat(-30, 360) gets -30 and adds 360 to give 330. The negated
// test also catches a NaN length.
float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    float r = std::fmod(t, length);
    if (r < 0.0f) r += length;
    // A tiny negative remainder plus length can round up to length itself.
    if (r >= length) r = 0.0f;
    return r + 0.0f;  // turns -0 into +0
}

float PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    const float r = Repeat(t, length * 2.0f);
    // For t = 5 and length 3, r is 5 and the result is 3 - |5 - 3| = 1.
    return length - std::fabs(r - length);
}

float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // From 10 to 350 wraps to 340 and becomes -20; exactly 180 stays positive.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // The result is not wrapped: from 350 towards 10 by up to 30 gives 370.
    if (std::fabs(delta) <= maxDelta) return current + delta;
    return current + Sign(delta) * maxDelta;
}

float SmoothDamp(float current, float target, float& rate, float smoothTime, float deltaTime) {
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    // Approximates exp(-x). From 0 to 10 with rate 0, smoothTime 1 and deltaTime 0.5, x is 1, e
    // about 0.368 and the result about 2.63.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float c = current - target;
    const float t = (rate + omega * c) * deltaTime;
    float newRate = (rate - omega * t) * e;
    float result = target + (c + t) * e;
    // Only a value that started on one side and ended on the other has passed the target; one that
    // started on it and drifts off with its carried rate has not.
    const bool passed =
        (current < target && result > target) || (current > target && result < target);
    if (passed) {
        result = target;
        newRate = 0.0f;
    }
    rate = newRate;
    return result;
}

Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& rate, float smoothTime,
                   float deltaTime) {
    return {SmoothDamp(current.x, target.x, rate.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, rate.y, smoothTime, deltaTime)};
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& rate, float smoothTime,
                   float deltaTime) {
    return {SmoothDamp(current.x, target.x, rate.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, rate.y, smoothTime, deltaTime),
            SmoothDamp(current.z, target.z, rate.z, smoothTime, deltaTime)};
}

float SmoothDampAngle(float current, float target, float& rate, float smoothTime, float deltaTime) {
    // The target moves to the turn nearest current, so 350 eases towards 370, not back to 10.
    return SmoothDamp(current, current + DeltaAngle(current, target), rate, smoothTime, deltaTime);
}

}  // namespace engine::Mathf
