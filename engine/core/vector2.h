/*
 * Gives 2D code a plain pair of floats with arithmetic, interpolation, angles and length limits,
 * computed from the arguments with no shared state. Lengths build on SqrMagnitude, and angles on
 * Cross and Dot together. The longer bodies sit below the operators they use. Division by a scalar
 * is unchecked, so the methods that divide by a length first rule out a zero one.
 */
#pragma once

#include <cmath>
#include <ostream>

#include "engine/core/mathf.h"

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    // Drops z; defined in vector3.h.
    explicit constexpr Vector2(const Vector3& v);

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction; a (near) zero vector stays zero.
    Vector2 Normalized() const;

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // The divisor is a copy, so v /= v.x divides both components by the original x. A zero divisor
    // gives infinities or NaN.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    // z of the 3D cross product: positive when b is counter-clockwise from a.
    static constexpr float Cross(const Vector2& a, const Vector2& b) {
        return a.x * b.y - a.y * b.x;
    }
    static float Distance(const Vector2& a, const Vector2& b);
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                               float maxDistanceDelta);
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Signed angle in degrees, (-180, 180], positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // v rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Mirrors direction about the line whose normal is `normal` (unit length).
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal);
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator+(const Vector2& v) {
    return v;
}
constexpr Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}
// Compares exactly, with no tolerance: 0 equals -0, and a vector holding NaN is unequal even to
// itself.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

inline std::ostream& operator<<(std::ostream& out, const Vector2& v) {
    return out << '(' << v.x << ", " << v.y << ')';
}

inline Vector2 Vector2::Normalized() const {
    const float m = Magnitude();
    // The length is tested before the division, so a zero vector never reaches 0 / 0.
    return m > Mathf::Epsilon ? *this / m : Zero();
}

inline float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).Magnitude();
}

// A t outside [0, 1] extrapolates: from (0, 0) to (10, 20), t = 1.5 gives (15, 30).
constexpr Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}

constexpr Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

inline Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                                    float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float distance = delta.Magnitude();
    // Returning target itself prevents overshoot and makes the last step land exactly. The zero
    // test matters for a negative maxDistanceDelta, where the first test fails and the division
    // below would be 0 / 0.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    // From (0, 0) to (3, 4) with a step of 2, the distance is 5 and the result (1.2, 1.6). A
    // negative step moves away from target.
    return current + delta / distance * maxDistanceDelta;
}

inline float Vector2::Angle(const Vector2& from, const Vector2& to) {
    return std::fabs(SignedAngle(from, to));
}

inline float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // atan2 of cross and dot stays accurate for tiny and near-opposite angles, unlike acos.
    const float angle = std::atan2(Cross(from, to), Dot(from, to)) * Mathf::Rad2Deg;
    // For opposite vectors a cross product of -0 or a tiny negative number makes atan2 return
    // minus pi; folding it gives a half turn a single value.
    return angle == -180.0f ? 180.0f : angle;
}

inline Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    // This must come before the squared comparison, because squaring would turn a negative limit
    // into a positive one.
    if (maxLength <= 0.0f) return Zero();
    const float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    // Here sqr exceeds a square, so it is above zero and the division is defined. (3, 4) limited
    // to 2 has sqr 25 against 4 and becomes (1.2, 1.6).
    return v / std::sqrt(sqr) * maxLength;
}

constexpr Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
    // For (1, -1) and normal (0, 1) the dot is -1, so the result is (1, 1). A normal of length 2
    // would scale the correction by 4.
    return direction - 2.0f * Dot(direction, normal) * normal;
}

}  // namespace engine
