/*
 * Pins down the arithmetic, geometry and conversions of the two-, three- and four-component
 * vectors with small hand-computed inputs. Results that involve a root or a division by a length
 * are mostly compared through Near or a tolerance, while simple component arithmetic is compared
 * with ==. Many cases sit on an edge: zero vectors, factors outside 0 to 1, steps that reach the
 * target, and normals that are not unit length. The last tests cover text output and use at
 * compile time.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/core/vector4.h"
#include "math_test_util.h"

namespace engine {
namespace {

using testing::Near;

TEST(Vector2, Arithmetic) {
    Vector2 a{1, 2};
    const Vector2 b{3, -1};
    EXPECT_EQ(a + b, Vector2(4, 1));
    EXPECT_EQ(a - b, Vector2(-2, 3));
    EXPECT_EQ(-a, Vector2(-1, -2));
    EXPECT_EQ(a * 2, Vector2(2, 4));
    EXPECT_EQ(2 * a, Vector2(2, 4));
    EXPECT_EQ(a / 2, Vector2(0.5f, 1));
    a += b;
    EXPECT_EQ(a, Vector2(4, 1));
    // Undoes the += above, so a is (1, 2) again before it is scaled to (3, 6) and back.
    a -= b;
    a *= 3;
    EXPECT_EQ(a, Vector2(3, 6));
    a /= 3;
    EXPECT_EQ(a, Vector2(1, 2));
    EXPECT_NE(a, b);
    EXPECT_FLOAT_EQ(Vector2::Dot(a, b), 1);
    // Scale multiplies component by component: 1 * 3 and 2 * -1.
    EXPECT_EQ(Vector2::Scale(a, b), Vector2(3, -2));
    EXPECT_EQ(Vector2::Min(a, b), Vector2(1, -1));
    EXPECT_EQ(Vector2::Max(a, b), Vector2(3, 2));
}

TEST(Vector2, LengthsAndNormalisation) {
    const Vector2 v{3, 4};
    EXPECT_FLOAT_EQ(v.Magnitude(), 5);
    EXPECT_FLOAT_EQ(v.SqrMagnitude(), 25);
    EXPECT_TRUE(Near(v.Normalized(), {0.6f, 0.8f}, 1e-6f));
    // A zero vector has no direction; it must come back as zero instead of the NaN that dividing
    // by its length would give.
    EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
    EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
    // The length 5 is cut to 2.5, so both components are halved and the direction stays.
    EXPECT_TRUE(Near(Vector2::ClampMagnitude(v, 2.5f), {1.5f, 2.0f}, 1e-6f));
    EXPECT_EQ(Vector2::ClampMagnitude(v, 10), v);
    // A negative limit acts as zero; scaling by it directly would flip the vector.
    EXPECT_EQ(Vector2::ClampMagnitude(v, -1), Vector2::Zero());
}

TEST(Vector2, LerpAndMoveTowards) {
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, 0.5f), Vector2(5, 10));
    // Lerp clamps the factor, so 3 acts as 1 and gives the end point; LerpUnclamped extrapolates
    // past either end.
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, 3), Vector2(10, 20));
    EXPECT_EQ(Vector2::LerpUnclamped({0, 0}, {10, 20}, -1), Vector2(-10, -20));
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {3, 4}, 2.5f), {1.5f, 2.0f}, 1e-6f));
    // The step equals the distance of 5, so the move lands exactly on the target. The next case
    // starts on the target, where dividing by the distance would fail.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 5), Vector2(3, 4));
    EXPECT_EQ(Vector2::MoveTowards({3, 4}, {3, 4}, 1), Vector2(3, 4));
}

TEST(Vector2, AnglesAndPerpendicular) {
    struct Case {
        Vector2 from, to;
        float signedAngle;
    };
    // Counter-clockwise angles are positive, in degrees, and the input lengths do not matter. The
    // last pair is 1e-4 radians apart, or 0.0057296 degrees: its cosine rounds to 1 in float, so
    // an arccosine of a float dot product would return 0 and miss the tolerance.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90},
        {{1, 0}, {0, -1}, -90},
        {{1, 0}, {-1, 0}, 180},
        {{1, 0}, {1, 1}, 45},
        {{0, 2}, {-3, 0}, 90},
        {{1, 0}, {1, 0}, 0},
        {{1, 0}, {1, 1e-4f}, 0.0057296f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-4f) << c.from << c.to;
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), std::fabs(c.signedAngle), 1e-4f);
    }
    // A zero vector has no angle to anything; the result is defined as 0.
    EXPECT_EQ(Vector2::Angle({0, 0}, {1, 0}), 0);
    EXPECT_EQ(Vector2::Perpendicular({1, 0}), Vector2(0, 1));
    EXPECT_EQ(Vector2::Perpendicular({0, 1}), Vector2(-1, 0));
    // The dot product with the normal is -1, so twice the normal is added: (1, -1) + (0, 2) = (1,
    // 1).
    EXPECT_EQ(Vector2::Reflect({1, -1}, {0, 1}), Vector2(1, 1));
}

TEST(Vector3, ArithmeticAndCross) {
    const Vector3 a{1, 2, 3};
    const Vector3 b{-2, 0, 1};
    EXPECT_EQ(a + b, Vector3(-1, 2, 4));
    EXPECT_EQ(a - b, Vector3(3, 2, 2));
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    EXPECT_EQ(a * 2, 2 * a);
    EXPECT_EQ(a / 2, Vector3(0.5f, 1, 1.5f));
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), 1);
    // These two products fix the axis convention: Right, Up and Forward follow each other
    // cyclically, and swapping the operands would flip the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    // Worked out: (2*1 - 3*0, 3*-2 - 1*1, 1*0 - 2*-2).
    EXPECT_EQ(Vector3::Cross(a, b), Vector3(2, -7, 4));
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(-2, 0, 3));
    EXPECT_EQ(Vector3::Min(a, b), Vector3(-2, 0, 1));
    EXPECT_EQ(Vector3::Max(a, b), Vector3(1, 2, 3));
    Vector3 c = a;
    c += b;
    c -= b;
    c *= 2;
    c /= 2;
    EXPECT_EQ(c, a);
}

TEST(Vector3, ConversionsWithVector2) {
    // The conversion is implicit and fills z with 0, which is why the mixed sum below keeps its z
    // of 5.
    const Vector3 widened = Vector2{1, 2};
    EXPECT_EQ(widened, Vector3(1, 2, 0));
    const Vector3 sum = Vector3{0, 0, 5} + Vector2{1, 2};
    EXPECT_EQ(sum, Vector3(1, 2, 5));
    EXPECT_EQ(Vector3(1, 2, 3).xy(), Vector2(1, 2));
    EXPECT_EQ(Vector2(Vector3(4, 5, 6)), Vector2(4, 5));
}

TEST(Vector3, LengthsAnglesAndProjection) {
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).Magnitude(), 7);
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    // Not only an exact zero counts as having no direction: a length of 1e-7 is also treated as
    // zero.
    EXPECT_EQ(Vector3(1e-7f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_TRUE(Near(Vector3(0, 0, -4).Normalized(), Vector3::Back(), 1e-6f));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {3, 4, 7}), 7);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 5}), 90, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-1, 0, 0}), 180, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 1, 0}, {1, 0, 0}), 45, 1e-4f);
    // The axis decides the sign: the same pair gives 90 seen along Forward and -90 along Back.
    EXPECT_NEAR(Vector3::SignedAngle({1, 0, 0}, {0, 1, 0}, Vector3::Forward()), 90, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle({1, 0, 0}, {0, 1, 0}, Vector3::Back()), -90, 1e-4f);
    // The target has length 2 on purpose. The dot product 8 divided by the squared length 4 gives
    // a factor of 2, hence (0, 4, 0); code that assumed a unit vector would return (0, 16, 0).
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}, 1e-6f));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::Zero()), Vector3::Zero());
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}, 1e-6f));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}, 1e-6f));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), {0, 0, 4}, 1e-6f));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 40), Vector3(0, 0, 10));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 1.5f), Vector3(3, 6, 9));
}

TEST(Vector4, ArithmeticDotAndLerp) {
    const Vector4 a{1, 2, 3, 4};
    const Vector4 b{4, 3, 2, 1};
    EXPECT_EQ(a + b, Vector4(5, 5, 5, 5));
    EXPECT_EQ(a - b, Vector4(-3, -1, 1, 3));
    EXPECT_EQ(a * 2, Vector4(2, 4, 6, 8));
    EXPECT_EQ(2 * a, a * 2);
    EXPECT_EQ(a / 2, Vector4(0.5f, 1, 1.5f, 2));
    EXPECT_EQ(-a, Vector4(-1, -2, -3, -4));
    EXPECT_FLOAT_EQ(Vector4::Dot(a, b), 20);
    EXPECT_EQ(Vector4::Lerp(a, b, 0.5f), Vector4(2.5f, 2.5f, 2.5f, 2.5f));
    EXPECT_EQ(Vector4::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1).xyz(), Vector3(1, 2, 3));
}

TEST(Vectors, StreamFormat) {
    std::ostringstream out;
    out << Vector2(1, 2.5f) << ' ' << Vector3(1, 2, 3) << ' ' << Vector4(1, 2, 3, 4);
    EXPECT_EQ(out.str(), "(1, 2.5) (1, 2, 3) (1, 2, 3, 4)");
}

TEST(Vectors, UsableInConstantExpressions) {
    // Up * 2 is (0, 2, 0), and the Vector2 widens to (1, 0, 0) before the sum. If any operator
    // used here stopped being constexpr, the file would no longer compile.
    constexpr Vector3 v = Vector3::Up() * 2 + Vector2::Right();
    static_assert(v == Vector3(1, 2, 0));
    static_assert(Vector3::Dot(Vector3::Right(), Vector3::Up()) == 0);
    EXPECT_EQ(v.xy(), Vector2(1, 2));
}

}  // namespace
}  // namespace engine
