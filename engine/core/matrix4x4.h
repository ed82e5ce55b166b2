#pragma once

#include <ostream>

#include "engine/core/quaternion.h"
#include "engine/core/vector3.h"
#include "engine/core/vector4.h"

namespace engine {

// Column-major 4x4 matrix (m[col * 4 + row]) acting on column vectors: (A * B) * v == A * (B * v).
// Default-constructed it is all zeros; use Identity() for the neutral matrix.
struct Matrix4x4 {
    float m[16] = {};

    static constexpr Matrix4x4 Identity();

    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

    Vector4 GetColumn(int col) const {
        return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
    }
    Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    void SetColumn(int col, const Vector4& v);
    void SetRow(int row, const Vector4& v);
    // Translation part of an affine matrix.
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    float Determinant() const;
    // The inverse; all zeros when the matrix is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    // Full 4x4 transform of (p, 1) followed by the divide by w (skipped when w is 0).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform of (p, 1); ignores the bottom row.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Transform of (v, 0): rotation and scale only.
    Vector3 MultiplyVector(const Vector3& v) const;
    Vector4 MultiplyVector4(const Vector4& v) const;

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
    static Matrix4x4 Translate(const Vector3& t);
    static Matrix4x4 Rotate(const Quaternion& r);
    static Matrix4x4 Scale(const Vector3& s);
    // OpenGL-style projections. The view space looks down -z with +y up; visible depths map to
    // clip z/w in [-1, 1] (near -> -1, far -> +1).
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    // World-to-view matrix for a camera at eye looking at target: target lands on the view's -z
    // axis and up leans towards +y.
    static Matrix4x4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
};

constexpr Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
inline Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return a.MultiplyVector4(v);
}
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}
std::ostream& operator<<(std::ostream& out, const Matrix4x4& a);

}  // namespace engine
