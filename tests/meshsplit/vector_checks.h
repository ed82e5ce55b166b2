/*
 * Builds gtest AssertionResult values in the Near overloads, so that a check can stand inside
 * EXPECT_TRUE or ASSERT_TRUE and still explain its failure. ExpectNear wraps the three-component
 * overload in a non-fatal check, and one default tolerance serves them all.
 */
#pragma once

// Closeness of vectors in the mesh cutting tests, every component within a tolerance; the failure
// message shows both values.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/core/vector4.h"

namespace meshsplit::test {

// The tolerance is absolute and not scaled to the values: 1.0 and 1.000005 pass, while 1.0 and
// 1.00002 fail.
inline constexpr float kVectorTol = 1e-5f;

inline ::testing::AssertionResult Near(const engine::Vector2& a, const engine::Vector2& e,
                                       float tol = kVectorTol) {
    // A difference equal to tol still passes. A NaN component makes its comparison false, so NaN
    // fails even against NaN.
    if (std::fabs(a.x - e.x) <= tol && std::fabs(a.y - e.y) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not " << e;
}

inline ::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& e,
                                       float tol = kVectorTol) {
    if (std::fabs(a.x - e.x) <= tol && std::fabs(a.y - e.y) <= tol && std::fabs(a.z - e.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not " << e;
}

inline ::testing::AssertionResult Near(const engine::Vector4& a, const engine::Vector4& e,
                                       float tol = kVectorTol) {
    if (std::fabs(a.x - e.x) <= tol && std::fabs(a.y - e.y) <= tol && std::fabs(a.z - e.z) <= tol &&
        std::fabs(a.w - e.w) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not " << e;
}

// EXPECT_TRUE(Near(...)) for the common case of positions and directions.
inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                       float tol = kVectorTol) {
    // gtest reports a failure at this line and not at the caller's, so callers that loop need
    // SCOPED_TRACE to tell their checks apart.
    EXPECT_TRUE(Near(actual, expected, tol));
}

}  // namespace meshsplit::test
