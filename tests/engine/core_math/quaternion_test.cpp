/*
 * Pins the rotation conventions of the quaternion type and its behaviour in degenerate cases.
 * Euler angles are in degrees and turn about z, then x, then y, and a product applies its right
 * operand first. Hand-traced cases fix the directions, and seeded random cases compare against
 * separately written axis rotations. Where several angle triples or both signs of a quaternion
 * describe one turn, the tests compare rotations rather than components.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/quaternion.h"
#include "engine/core/random.h"
#include "math_test_util.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameAngle;
using testing::SameRotation;

// Plain right-hand rotations about the axes, written out independently of Quaternion.
Vector3 RotX(const Vector3& v, float deg) {
    // A positive angle turns +y towards +z.
    const float c = std::cos(deg * Mathf::Deg2Rad), s = std::sin(deg * Mathf::Deg2Rad);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}
Vector3 RotY(const Vector3& v, float deg) {
    // A positive angle turns +z towards +x, which is why the minus sign sits in the z row here.
    const float c = std::cos(deg * Mathf::Deg2Rad), s = std::sin(deg * Mathf::Deg2Rad);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}
Vector3 RotZ(const Vector3& v, float deg) {
    // A positive angle turns +x towards +y.
    const float c = std::cos(deg * Mathf::Deg2Rad), s = std::sin(deg * Mathf::Deg2Rad);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

// Rotating input by the angles in euler, given as x, y and z in degrees, must give expected.
struct EulerCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // The single-axis rows fix the direction of each turn; the rows with several angles fix the
    // order, since another order would give a different vector.
    const EulerCase cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        // z first: +x -> +y, which y then leaves alone (y first would give -z).
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
        // z: +x -> +y; x: +y -> +z.
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
        // x: +y -> +z; y: +z -> +x.
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
        // z: +x -> +y; x: +y -> +z; y: +z -> +x.
        {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
        {{0, 0, -90}, {1, 0, 0}, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected, 1e-5f)) << c.euler;
    }
}

TEST(Quaternion, EulerMatchesAxisRotationsForArbitraryAngles) {
    // The seed is fixed so that a failing round can be repeated.
    Random random(7);
    for (int i = 0; i < 200; ++i) {
        const Vector3 e{random.Range(-360.0f, 360.0f), random.Range(-360.0f, 360.0f),
                        random.Range(-360.0f, 360.0f)};
        const Vector3 v{random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f),
                        random.Range(-3.0f, 3.0f)};
        // Calls nest from the inside out, so z is applied first and y last.
        const Vector3 expected = RotY(RotX(RotZ(v, e.z), e.x), e.y);
        ASSERT_TRUE(Near(Quaternion::Euler(e) * v, expected, 1e-4f)) << e << ' ' << v;
        // The same order as a product reads from right to left, which puts the z factor at the
        // end.
        ASSERT_TRUE(
            SameRotation(Quaternion::Euler(e), Quaternion::AngleAxis(e.y, Vector3::Up()) *
                                                   Quaternion::AngleAxis(e.x, Vector3::Right()) *
                                                   Quaternion::AngleAxis(e.z, Vector3::Forward())));
    }
}

TEST(Quaternion, YawOf180MirrorsThePlane) {
    // A half turn about y negates x and z. Points with z = 0 stay in the plane, so the result
    // looks like a horizontal flip.
    const Quaternion mirror = Quaternion::Euler(0, 180, 0);
    EXPECT_TRUE(Near(mirror * Vector3(1, 0, 0), {-1, 0, 0}, 1e-6f));
    EXPECT_TRUE(Near(mirror * Vector3(0, 1, 0), {0, 1, 0}, 1e-6f));
    EXPECT_TRUE(Near(mirror * Vector3(2, 3, 0), {-2, 3, 0}, 1e-5f));
    // A tilted 2D object mirrored: the tilt is applied first, then the flip.
    const Vector3 tilted = Quaternion::Euler(0, 180, 30) * Vector3(1, 0, 0);
    // The tilt gives (cos 30, 0.5), and the flip then negates only x.
    EXPECT_TRUE(Near(tilted, {-std::cos(30 * Mathf::Deg2Rad), 0.5f, 0}, 1e-5f));
}

TEST(Quaternion, EulerAnglesRoundTripExactTriples) {
    // The x angles stay strictly between -90 and 90, where the triple is unique apart from full
    // turns. Beyond that another triple is equally valid: (100, 0, 0) is the same rotation as (80,
    // 180, 180).
    const Vector3 cases[] = {
        {0, 0, 0},    {10, 20, 30},  {-45, 120, -170}, {80, 300, 5},       {-80, 10, 359},
        {30, 0, 0},   {0, 250, 0},   {0, 0, 123},      {45.5f, 90, 90},    {-89, 45, 45},
        {89, 45, 45}, {5, 180, 175}, {89.5f, 10, 20},  {-89.5f, 200, 300},
    };
    for (const auto& e : cases) {
        const Vector3 back = Quaternion::Euler(e).EulerAngles();
        // Compared modulo 360, because an input of -45 comes back as about 315.
        EXPECT_TRUE(SameAngle(back.x, e.x, 0.02f)) << e << " -> " << back;
        EXPECT_TRUE(SameAngle(back.y, e.y, 0.02f)) << e << " -> " << back;
        EXPECT_TRUE(SameAngle(back.z, e.z, 0.02f)) << e << " -> " << back;
        // Each angle returned must lie in [0, 360), with 360 itself excluded.
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST(Quaternion, EulerAnglesOfPureZRotationIsZModulo360) {
    // Each pair holds the z angle put in and the one expected back, so 450 returns as 90.
    const float cases[][2] = {{0, 0}, {45, 45}, {-90, 270}, {180, 180}, {450, 90}, {-1, 359}};
    for (const auto& c : cases) {
        const Vector3 e = Quaternion::Euler(0, 0, c[0]).EulerAngles();
        // Compared exactly, so a purely planar rotation must not pick up even tiny x or y angles.
        EXPECT_EQ(e.x, 0.0f) << c[0];
        EXPECT_EQ(e.y, 0.0f) << c[0];
        EXPECT_TRUE(SameAngle(e.z, c[1], 1e-3f)) << c[0] << " -> " << e.z;
    }
}

TEST(Quaternion, EulerAnglesOfMirroredObjectIsEquivalent) {
    for (float z : {0.0f, 30.0f, -60.0f, 170.0f}) {
        const Quaternion q = Quaternion::Euler(0, 180, z);
        const Vector3 e = q.EulerAngles();
        // Only the rotation is compared, since (0, 180, z) and (180, 0, z + 180) describe the same
        // turn and either may come back.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << z << " -> " << e;
    }
}

TEST(Quaternion, EulerAnglesRoundTripRotationsIncludingGimbalLock) {
    // At x = +-90 only the rotation, not the triple, can come back.
    const Vector3 locked[] = {{90, 30, 20}, {-90, 30, 20}, {270, 0, 45}, {90, 0, 0}};
    for (const auto& e : locked) {
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.EulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 0.05f)) << e << " -> " << back;
        // In this case the whole combined turn is reported in y, and z is exactly 0.
        EXPECT_EQ(back.z, 0.0f);
    }
    Random random(11);
    for (int i = 0; i < 500; ++i) {
        // Here x covers the full circle, so many triples return in their other form and only the
        // rotations can be compared.
        const Vector3 e{random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f),
                        random.Range(0.0f, 360.0f)};
        const Quaternion q = Quaternion::Euler(e);
        ASSERT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q, 0.05f)) << e;
    }
}

TEST(Quaternion, CompositionRotatesByRightOperandFirst) {
    const Quaternion a = Quaternion::AngleAxis(90, Vector3::Up());
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::Forward());
    const Vector3 v{1, 0, 0};
    // Rotating by the product must equal rotating by b and then by a.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-6f));
    // b: +x -> +y; a leaves +y alone.
    EXPECT_TRUE(Near((a * b) * v, {0, 1, 0}, 1e-6f));
    // a: +x -> -z; b leaves -z alone.
    EXPECT_TRUE(Near((b * a) * v, {0, 0, -1}, 1e-6f));
}

TEST(Quaternion, AngleAxisAndToAngleAxis) {
    // The axis has length 2 and must be normalised first, otherwise the quaternion would not have
    // unit length and the turn would not be 60 degrees.
    const Quaternion q = Quaternion::AngleAxis(60, {0, 0, 2});
    EXPECT_TRUE(Near(q * Vector3(1, 0, 0), {0.5f, std::sqrt(3.0f) / 2, 0}, 1e-6f));
    float angle = 0;
    Vector3 axis;
    // Both results come back through the arguments, and the axis has unit length whatever length
    // was passed in.
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60, 1e-4f);
    EXPECT_TRUE(Near(axis, Vector3::Forward(), 1e-6f));
    // A zero axis gives no direction to turn about, so the result is no rotation.
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, InverseUndoesRotation) {
    const Quaternion q = Quaternion::Euler(20, 75, -40);
    const Vector3 v{1, 2, 3};
    EXPECT_TRUE(Near(q.Inverse() * (q * v), v, 1e-5f));
    EXPECT_TRUE(SameRotation(q * q.Inverse(), Quaternion::Identity()));
    // Tripling the components makes the squared length 9. The conjugate alone would multiply back
    // to 9 times the identity, so a true inverse also divides by that squared length.
    const Quaternion scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
    EXPECT_TRUE(SameRotation(scaled * scaled.Inverse(), Quaternion::Identity()));
    // A zero quaternion cannot be scaled to unit length and becomes the identity instead of NaN.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
}

TEST(Quaternion, FromToRotation) {
    // Includes vectors that are not unit length, two opposite pairs and one identical pair. For
    // opposite vectors the cross product is zero, so the axis has to be some other perpendicular
    // direction.
    const Vector3 pairs[][2] = {
        {{1, 0, 0}, {0, 1, 0}},  {{0, 0, 3}, {1, 1, 0}},  {{1, 2, 3}, {-3, 0, 1}},
        {{1, 0, 0}, {-1, 0, 0}}, {{0, 1, 0}, {0, -2, 0}}, {{1, 1, 1}, {1, 1, 1}},
    };
    for (const auto& p : pairs) {
        const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        EXPECT_TRUE(Near(q * p[0].Normalized(), p[1].Normalized(), 1e-5f)) << p[0] << p[1];
        // The turn must be no larger than the angle between the vectors, which rules out extra
        // twist about the target direction.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(p[0], p[1]),
                    0.01f);
    }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUp) {
    // The last direction is parallel to world up, so up alone cannot determine the sideways axis
    // there.
    const Vector3 forwards[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {0, 1, 0}};
    for (const auto& f : forwards) {
        const Quaternion q = Quaternion::LookRotation(f);
        EXPECT_TRUE(Near(q * Vector3::Forward(), f.Normalized(), 1e-5f)) << f;
        const Vector3 up = q * Vector3::Up();
        // The rotated up must stay perpendicular to forward, even for the vertical direction.
        EXPECT_NEAR(Vector3::Dot(up, f.Normalized()), 0, 1e-5f) << f;
        // Up stays on the world-up side unless forward is vertical.
        if (std::fabs(f.Normalized().y) < 0.99f) {
            EXPECT_GT(up.y, 0) << f;
        }
    }
    // Facing +x is a quarter turn about y, with no pitch or roll.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({1, 0, 0}), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, AngleIsAccurateForSmallAndLargeTurns) {
    // Very small angles need care: for 0.01 degrees the cosine of the half angle is about 1 -
    // 4e-9, which rounds to 1 in float, so an arccosine would report 0.
    const float angles[] = {0.0f, 0.01f, 0.5f, 45.0f, 179.0f, 180.0f, 270.0f};
    for (float a : angles) {
        const Quaternion q = Quaternion::AngleAxis(a, {1, 1, 0});
        // The angle between rotations is at most 180, so a turn of 270 is measured as 90 the other
        // way.
        const float expected = a > 180 ? 360 - a : a;
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), expected, 2e-3f) << a;
    }
}

TEST(Quaternion, SlerpAndRotateTowards) {
    const Quaternion a = Quaternion::Euler(0, 0, 10);
    const Quaternion b = Quaternion::Euler(0, 0, 110);
    // The inputs are 100 degrees apart, so halfway is 10 + 50 = 60. Slerp clamps a factor of 2 to
    // the end point, while the unclamped form carries on to 10 + 200 = 210.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 0, 60)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 0, 210)));
    // The shorter arc is taken even when the inputs sit on opposite hemispheres.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 0, 60)));
    // Nearly equal inputs.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 0, 10.01f), 0.5f),
                             Quaternion::Euler(0, 0, 10.005f), 1e-3f));

    // The step is in degrees: 30 from 10 gives 40. A step longer than the remaining 100 returns
    // the target exactly, and a negative one returns the start rather than turning away.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 0, 40)));
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 500), b);
    EXPECT_EQ(Quaternion::RotateTowards(a, b, -5), a);
}

}  // namespace
}  // namespace engine
