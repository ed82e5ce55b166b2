/*
 * Checks matrix storage, composition, inversion, projection and view building. Vectors are
 * columns, so in a product the rightmost factor acts first, and translation sits in the last
 * column. The camera tests share one convention: the view looks down negative z, and the visible
 * depth range maps to -1 at the near plane and 1 at the far plane.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/matrix4x4.h"
#include "engine/core/random.h"
#include "math_test_util.h"

namespace engine {
namespace {

using testing::Near;

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
    // Stops at the first element out of tolerance but prints both matrices whole, since one
    // element says little about what went wrong.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > tol)
            return ::testing::AssertionFailure() << "\n" << a << "\nis not near\n" << b;
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Element (row, column) lives at row + 4 * column, so the translation's x at (0, 3) is m[12].
    EXPECT_EQ(t.m[12], 1);
    EXPECT_EQ(t.m[13], 2);
    EXPECT_EQ(t.m[14], 3);
    EXPECT_EQ(t(0, 3), 1);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(t.Transpose()(3, 0), 1);
    EXPECT_EQ(t.Transpose().Transpose(), t);
    // A default-constructed matrix is all zeros, not the identity.
    EXPECT_EQ(Matrix4x4{}.m[0], 0);
    EXPECT_EQ(Matrix4x4::Identity() * t, t);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    const Vector3 t{1, -2, 3};
    const Quaternion r = Quaternion::Euler(0, 0, 90);
    const Vector3 s{2, 3, 1};
    const Matrix4x4 trs = Matrix4x4::TRS(t, r, s);
    // (1, 1, 0) -> scale (2, 3, 0) -> rotate (-3, 2, 0) -> move (-2, 0, 3)
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4({1, 1, 0}), {-2, 0, 3}, 1e-5f));
    EXPECT_TRUE(Near(trs.MultiplyPoint({1, 1, 0}), {-2, 0, 3}, 1e-5f));
    // MultiplyVector leaves out the translation, so the result stops at the rotated (-3, 2, 0).
    EXPECT_TRUE(Near(trs.MultiplyVector({1, 1, 0}), {-3, 2, 0}, 1e-5f));
    EXPECT_TRUE(
        NearMatrix(trs, Matrix4x4::Translate(t) * Matrix4x4::Rotate(r) * Matrix4x4::Scale(s)));
}

TEST(Matrix4x4, TrsTimesInverseIsIdentity) {
    // The fixed seed gives the same sequence on each run, so a failure can be reproduced.
    Random random(3);
    for (int i = 0; i < 100; ++i) {
        const Vector3 t{random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f),
                        random.Range(-50.0f, 50.0f)};
        const Quaternion r = Quaternion::Euler(
            random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f));
        // Negative scale is allowed (mirroring).
        Vector3 s{random.Range(0.2f, 3.0f), random.Range(0.2f, 3.0f), random.Range(0.2f, 3.0f)};
        // Odd rounds mirror x, which makes the determinant negative and covers inverses of
        // matrices that change handedness.
        if (i % 2) s.x = -s.x;
        const Matrix4x4 m = Matrix4x4::TRS(t, r, s);
        const Matrix4x4 inv = m.Inverse();
        ASSERT_TRUE(NearMatrix(m * inv, Matrix4x4::Identity(), 1e-4f)) << t << r << s;
        ASSERT_TRUE(NearMatrix(inv * m, Matrix4x4::Identity(), 1e-4f));
        const Vector3 p{random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f), 0};
        ASSERT_TRUE(Near(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f));
        // Rotation contributes a factor of 1 and translation nothing, so the determinant is the
        // product of the three scales.
        ASSERT_NEAR(m.Determinant(), s.x * s.y * s.z, 1e-3f);
    }
}

TEST(Matrix4x4, SingularMatrixHasZeroInverse) {
    // A scale of 0 flattens space and cannot be undone. The inverse is then the zero matrix, not
    // one filled with infinities or NaN.
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).Inverse(), Matrix4x4{});
    EXPECT_EQ(Matrix4x4{}.Inverse(), Matrix4x4{});
}

TEST(Matrix4x4, PerspectiveProjectsKnownPoints) {
    // fov 90 (f = 1), aspect 2, near 1, far 10: view point (1, 1, -2) -> clip
    // (0.5, 1, (11 / -9) * -2 + 20 / -9 = 2/9, 2) -> ndc (0.25, 0.5, 1/9).
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 10);
    EXPECT_TRUE(Near(p.MultiplyPoint({1, 1, -2}), {0.25f, 0.5f, 1.0f / 9.0f}, 1e-5f));
    const Vector4 clip = p.MultiplyVector4({1, 1, -2, 1});
    // For this projection clip w is the distance in front of the camera, -z, and MultiplyPoint
    // divides by it.
    EXPECT_NEAR(clip.w, 2, 1e-6f);
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -1}), {0, 0, -1}, 1e-5f));
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -10}), {0, 0, 1}, 1e-5f));
    // The corner of the far plane's view.
    EXPECT_TRUE(Near(p.MultiplyPoint({20, 10, -10}), {1, 1, 1}, 1e-5f));
}

TEST(Matrix4x4, OrthoMapsBoxToUnitCube) {
    // Near and far are distances along the view direction, so they correspond to z = -0.5 and z =
    // -10.5. The halfway depth, -5.5, maps to 0.
    const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.5f, 10.5f);
    EXPECT_TRUE(Near(o.MultiplyPoint({2, -1, -0.5f}), {1, -1, -1}, 1e-5f));
    EXPECT_TRUE(Near(o.MultiplyPoint({-2, 1, -10.5f}), {-1, 1, 1}, 1e-5f));
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, -5.5f}), {0, 0, 0}, 1e-5f));
}

TEST(Matrix4x4, LookAtPutsTargetDownNegativeZ) {
    // The eye is 10 units from the target along +z, so the target ends up at z = -10 in view
    // space.
    const Matrix4x4 v = Matrix4x4::LookAt({0, 0, 10}, {0, 0, 0}, Vector3::Up());
    EXPECT_TRUE(Near(v.MultiplyPoint({0, 0, 0}), {0, 0, -10}, 1e-5f));
    EXPECT_TRUE(Near(v.MultiplyPoint({1, 2, 0}), {1, 2, -10}, 1e-5f));

    const Vector3 eye{5, 1, 0};
    const Matrix4x4 side = Matrix4x4::LookAt(eye, {0, 1, 0}, Vector3::Up());
    EXPECT_TRUE(Near(side.MultiplyPoint(eye), {0, 0, 0}, 1e-5f));
    EXPECT_TRUE(Near(side.MultiplyPoint({0, 1, 0}), {0, 0, -5}, 1e-5f));
    EXPECT_TRUE(Near(side.MultiplyVector(Vector3::Up()), Vector3::Up(), 1e-5f));
    // The inverse of a view matrix is the camera's own pose, so it takes the view origin back to
    // the eye.
    EXPECT_TRUE(Near(side.Inverse().MultiplyPoint({0, 0, 0}), eye, 1e-4f));
    // Up parallel to the view direction still gives an orthonormal view.
    const Matrix4x4 down = Matrix4x4::LookAt({0, 5, 0}, {0, 0, 0}, Vector3::Up());
    EXPECT_TRUE(Near(down.MultiplyPoint({0, 0, 0}), {0, 0, -5}, 1e-5f));
    // A determinant of 1 rules out a collapsed or mirrored basis, either of which a single
    // projected point could miss.
    EXPECT_NEAR(down.Determinant(), 1, 1e-5f);
}

TEST(Matrix4x4, StreamsRows) {
    std::ostringstream out;
    out << Matrix4x4::Translate({1, 2, 3});
    // Output goes row by row although storage goes by column, so the translation shows at the ends
    // of the lines.
    EXPECT_EQ(out.str(), "[1, 0, 0, 1\n 0, 1, 0, 2\n 0, 0, 1, 3\n 0, 0, 0, 1]");
}

}  // namespace
}  // namespace engine
