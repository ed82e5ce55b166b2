/*
 * Extends the 2D vector to three floats, adding a vector-valued cross product and projections onto
 * a direction or a plane. As in the 2D type, functions work on their arguments alone, and the
 * compound operators are what change a vector in place. Cross and Dot feed both angle functions,
 * Project feeds ProjectOnPlane, and Normalized and ClampMagnitude build on the squared length. The
 * header also completes the 2D type, whose narrowing constructor needs the full definition found
 * here.
 */
#pragma once

#include <cmath>
#include <ostream>

#include "engine/core/mathf.h"
#include "engine/core/vector2.h"

namespace engine {

// Right-handed: +x right, +y up, +z forward (towards the viewer of the 2D play field).
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    // The default z lets a braced pair such as {1, 2} make a vector in the z = 0 plane.
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // 2D values widen implicitly with z = 0, so 2D code can pass them to 3D transforms.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0) {}

    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction; a (near) zero vector stays zero.
    Vector3 Normalized() const;

    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    // Each component reads only its own counterpart, so v -= v is well defined and gives zero for
    // finite values.
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Taking the divisor by value matters for v /= v.x: a reference would see x already changed to
    // 1 when y and z are divided.
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The order of the arguments matters, since swapping them negates the result. Cross(Right(),
    // Up()) is (0, 0, 1), which is Forward(); parallel vectors give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta);
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, signed by which way it turns about `axis` (right-hand rule).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Picks each component separately, so Min and Max of two opposite corners give the low and
    // high corners of their axis-aligned box.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Component of v along onNormal (any length); zero for a zero normal.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // v with its component along planeNormal removed.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // Mirrors direction about the plane whose normal is `normal` (unit length).
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal);
};

// Defined here because reading v.x and v.y needs Vector3 to be complete. The constructor is
// explicit while the widening one is implicit, so z is lost only where code asks for it.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator+(const Vector3& v) {
    return v;
}
constexpr Vector3 operator*(const Vector3& v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator*(float s, const Vector3& v) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator/(const Vector3& v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
// Exact comparison; results of rounding arithmetic can differ in the last bit and compare unequal.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

// No component is infinite or NaN.
inline bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

inline Vector3 Vector3::Normalized() const {
    const float m = Magnitude();
    // A length at or below Epsilon takes the zero branch, so callers must allow for a result that
    // is not of unit length.
    return m > Mathf::Epsilon ? *this / m : Zero();
}

inline float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).Magnitude();
}

constexpr Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

// Clamping t keeps the result between a and b; use LerpUnclamped where overshoot is wanted.
constexpr Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

inline Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                                    float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float distance = delta.Magnitude();
    // Within reach the target is returned unchanged, so repeated calls with a positive step end
    // exactly on it and a comparison with == can detect arrival. The zero test keeps a negative
    // step from dividing by zero.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}

// The magnitude of the cross product is never negative, so atan2 stays within [0, 180] degrees.
// That loses the turning direction, which SignedAngle restores from the axis.
inline float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // atan2 of |cross| and dot stays accurate for tiny and near-opposite angles, unlike acos.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

inline float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the sign of the dot product is used, so axis need not be of unit length. From Right()
    // to Up() the cross product is (0, 0, 1): about Forward() the angle is 90, about Back() it is
    // -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

inline Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    // A zero or negative limit ends here; the comparison below squares the limit and would lose
    // its sign.
    if (maxLength <= 0.0f) return Zero();
    const float sqr = v.SqrMagnitude();
    // Comparing squares spares the square root for vectors already short enough, which come back
    // bit for bit unchanged.
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

inline Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    // Both sides are squared lengths, hence Epsilon twice. The <= catches an exactly zero normal
    // even if that product underflows to 0.
    if (sqr <= Mathf::Epsilon * Mathf::Epsilon) return Zero();
    // Dividing by the squared length makes normalizing unnecessary. For v = (3, 4, 0) and onNormal
    // = (2, 0, 0), the dot is 6 and sqr is 4, so the result is 1.5 * (2, 0, 0) = (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

inline Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // A near-zero normal projects to zero, so v comes back unchanged. With v = (3, 4, 0) and
    // normal (2, 0, 0) the result is (0, 4, 0).
    return v - Project(v, planeNormal);
}

constexpr Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    // The component along the normal is subtracted twice: once to reach the plane, once more to
    // come out on its other side. (1, -1, 0) with normal (0, 1, 0) becomes (1, 1, 0).
    return direction - 2.0f * Dot(direction, normal) * normal;
}

}  // namespace engine
