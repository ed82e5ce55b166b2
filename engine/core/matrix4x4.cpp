/*
 * Builds, combines, inverts and applies 4x4 transforms for column vectors. The builders fill in
 * only the entries that differ from an identity or all-zero start, and operator* chains their
 * results with the right-hand factor acting first. Inverse and Determinant share one cofactor
 * routine. Points pick up the translation in the last column while directions skip it, and only
 * MultiplyPoint divides by w, which projections need.
 */
#include "engine/core/matrix4x4.h"

#include <cmath>

namespace engine {

void Matrix4x4::SetColumn(int col, const Vector4& v) {
    m[col * 4] = v.x;
    m[col * 4 + 1] = v.y;
    m[col * 4 + 2] = v.z;
    m[col * 4 + 3] = v.w;
}

// A row's entries lie four floats apart because storage runs down the columns.
void Matrix4x4::SetRow(int row, const Vector4& v) {
    m[row] = v.x;
    m[4 + row] = v.y;
    m[8 + row] = v.z;
    m[12 + row] = v.w;
}

namespace {

// Cofactors of the transpose of the matrix: inv[i] * det is the inverse's entry i. The layout
// is the same for row- and column-major storage.
void Adjugate(const float* a, float* inv) {
    // Each entry is a signed 3x3 determinant that leaves out one row and one column. Entry c * 4 +
    // r is the cofactor of a[r * 4 + c], so inv[1] belongs to a[4] and uses nothing from a[4] to
    // a[7]. The input is read until the last assignment, so inv must not overlap a.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
}

}  // namespace

float Matrix4x4::Determinant() const {
    float inv[16];
    Adjugate(m, inv);
    // Expands along the first column, m[0] to m[3], whose cofactors sit at 0, 4, 8 and 12 because
    // the adjugate is transposed. For Scale({2, 3, 4}) only the first term remains: 2 * (3 * 4 *
    // 1) = 24.
    return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

Matrix4x4 Matrix4x4::Inverse() const {
    Matrix4x4 r;
    Adjugate(m, r.m);
    const float det = m[0] * r.m[0] + m[1] * r.m[4] + m[2] * r.m[8] + m[3] * r.m[12];
    // The test is for exact zero, not a tolerance, because small determinants can be valid: a
    // uniform scale of 0.001 has about 1e-9 and still inverts. An overflowed or NaN determinant is
    // treated as singular too. Callers can detect the failure by the all-zero result, which no
    // real inverse equals.
    if (det == 0.0f || !std::isfinite(det)) return Matrix4x4{};
    const float invDet = 1.0f / det;
    for (float& v : r.m) v *= invDet;
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 v = MultiplyVector4({p, 1.0f});
    // With w at 0 the point has no finite position, so the undivided xyz comes back as a
    // direction.
    if (v.w == 0.0f) return v.xyz();
    return v.xyz() / v.w;
}

// Gives the same point as MultiplyPoint when the bottom row is (0, 0, 0, 1), without computing w.
// A projection matrix needs MultiplyPoint.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return MultiplyVector(p) + GetPosition();
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Vector4 Matrix4x4::MultiplyVector4(const Vector4& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    Matrix4x4 out = Rotate(r);
    // Scaling the rotation's columns equals multiplying by Scale(s) on the right, without a full
    // matrix product. With no rotation, s = (2, 1, 1) and t = (5, 0, 0), the point (1, 0, 0) is
    // scaled to 2 and then moved to 7.
    for (int row = 0; row < 3; ++row) {
        out(row, 0) *= s.x;
        out(row, 1) *= s.y;
        out(row, 2) *= s.z;
    }
    out(0, 3) = t.x;
    out(1, 3) = t.y;
    out(2, 3) = t.z;
    return out;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
    Matrix4x4 out = Identity();
    out(0, 3) = t.x;
    out(1, 3) = t.y;
    out(2, 3) = t.z;
    return out;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& r) {
    // The formulas below hold only for a unit quaternion; any other length would add scale or
    // skew. A near-zero quaternion normalises to the identity. For 90 degrees about z, zz and wz
    // are both 0.5, so the first column becomes (0, 1, 0) and x turns into y.
    const Quaternion q = r.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 out = Identity();
    out(0, 0) = 1.0f - 2.0f * (yy + zz);
    out(0, 1) = 2.0f * (xy - wz);
    out(0, 2) = 2.0f * (xz + wy);
    out(1, 0) = 2.0f * (xy + wz);
    out(1, 1) = 1.0f - 2.0f * (xx + zz);
    out(1, 2) = 2.0f * (yz - wx);
    out(2, 0) = 2.0f * (xz - wy);
    out(2, 1) = 2.0f * (yz + wx);
    out(2, 2) = 1.0f - 2.0f * (xx + yy);
    return out;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 out;
    out(0, 0) = s.x;
    out(1, 1) = s.y;
    out(2, 2) = s.z;
    // The matrix starts as zeros, so without this w would be lost and translations to its left
    // would have no effect.
    out(3, 3) = 1.0f;
    return out;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // Cotangent of half the vertical field of view: 90 degrees gives 1, and a narrower angle gives
    // more, which magnifies.
    const float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 out;
    out(0, 0) = f / aspect;
    out(1, 1) = f;
    // With zNear 1 and zFar 3 these two entries are -2 and -3. A point at z = -1 gets clip z -1
    // and w 1, so depth -1; one at z = -3 gets 3 and 3, so depth 1. zNear must be above 0 and
    // differ from zFar, and aspect must not be 0.
    out(2, 2) = (zFar + zNear) / (zNear - zFar);
    out(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Makes clip w equal to -z, the distance in front of the camera, so the divide shrinks far
    // things.
    out(3, 2) = -1.0f;
    return out;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 out = Identity();
    // Each axis is scaled to a span of 2 and then shifted to centre on 0: left 0 and right 800
    // give 0.0025 and -1, so 0 maps to -1 and 800 to 1. The two bounds of an axis must differ. The
    // z scale is negative because view depth runs down -z.
    out(0, 0) = 2.0f / (right - left);
    out(1, 1) = 2.0f / (top - bottom);
    out(2, 2) = -2.0f / (zFar - zNear);
    out(0, 3) = -(right + left) / (right - left);
    out(1, 3) = -(top + bottom) / (top - bottom);
    out(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return out;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    Vector3 f = (target - eye).Normalized();
    // With eye on the target there is no view direction, so a fixed one keeps the basis usable.
    if (f == Vector3::Zero()) f = Vector3::Back();
    Vector3 s = Vector3::Cross(f, up).Normalized();
    if (s == Vector3::Zero()) {
        // up parallel to the view direction: any side vector will do
        s = Vector3::Cross(f, std::fabs(f.y) < 0.9f ? Vector3::Up() : Vector3::Right())
                .Normalized();
    }
    // Already unit length, as s and f are perpendicular unit vectors. This replaces the caller's
    // up, which need not be perpendicular to the view.
    const Vector3 u = Vector3::Cross(s, f);
    Matrix4x4 out = Identity();
    // The axes go in as rows, which inverts the camera's rotation, and the last entries subtract
    // the eye's position along each axis, so eye maps to the origin. The third row uses -f, so a
    // target 5 units ahead lands at z = -5.
    out.SetRow(0, {s, -Vector3::Dot(s, eye)});
    out.SetRow(1, {u, -Vector3::Dot(u, eye)});
    out.SetRow(2, {-f, Vector3::Dot(f, eye)});
    return out;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Results go to a separate matrix, so a product may be assigned back to one of its operands.
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    return r;
}

// Exact comparison with no tolerance: matrices reached by different arithmetic may differ, and one
// holding a NaN doesn't equal itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& a) {
    for (int row = 0; row < 4; ++row) {
        out << (row == 0 ? "[" : " ");
        for (int col = 0; col < 4; ++col) out << a(row, col) << (col < 3 ? ", " : "");
        out << (row == 3 ? "]" : "\n");
    }
    return out;
}

}  // namespace engine
