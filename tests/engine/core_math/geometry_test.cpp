/*
 * Covers rectangles, rays and planes, mostly with shapes whose answers can be read off the
 * coordinates. Rectangles are given as a minimum corner plus a size. Planes keep a unit normal and
 * a signed offset, and the raycast cases join them with rays, whose unit direction makes the hit
 * parameter a true distance.
 */
#include <gtest/gtest.h>

#include "engine/core/plane.h"
#include "engine/core/ray.h"
#include "engine/core/rect.h"
#include "math_test_util.h"

namespace engine {
namespace {

using testing::Near;

TEST(Rect, Accessors) {
    const Rect r{1, 2, 4, 6};
    EXPECT_EQ(r.xMin(), 1);
    EXPECT_EQ(r.xMax(), 5);
    EXPECT_EQ(r.yMin(), 2);
    EXPECT_EQ(r.yMax(), 8);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(r.size(), Vector2(4, 6));
    EXPECT_EQ(r.position(), Vector2(1, 2));
    // MinMaxRect takes two corners, while the constructor takes a corner and a size, so (5,8) here
    // matches the size (4,6).
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
    EXPECT_EQ(Rect(Vector2(1, 2), Vector2(4, 6)), r);
}

// With half-open edges, a point on the border between two adjoining rectangles belongs to just one
// of them.
TEST(Rect, ContainsIncludesMinEdgesExcludesMaxEdges) {
    const Rect r{0, 0, 10, 5};
    struct Case {
        Vector2 p;
        bool inside;
    };
    const Case cases[] = {
        {{5, 2}, true},       {{0, 0}, true},   {{0, 4.99f}, true}, {{9.99f, 0}, true},
        {{10, 2}, false},     {{5, 5}, false},  {{10, 5}, false},   {{-0.01f, 2}, false},
        {{5, -0.01f}, false}, {{11, 6}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;
}

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));      // inside
    EXPECT_TRUE(r.Overlaps({-5, -5, 30, 30}));  // around
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));    // shares the right edge
    EXPECT_FALSE(r.Overlaps({0, 10, 5, 5}));    // shares the top edge
    EXPECT_FALSE(r.Overlaps({20, 20, 1, 1}));
}

TEST(Ray, DirectionIsNormalised) {
    // The direction has length 5 but is stored with length 1, so GetPoint(3) moves 3 units rather
    // than 15.
    const Ray ray({1, 0, 0}, {0, 0, 5});
    EXPECT_EQ(ray.direction, Vector3::Forward());
    EXPECT_EQ(ray.GetPoint(3), Vector3(1, 0, 3));
    const Ray2D ray2({1, 1}, {3, 4});
    EXPECT_TRUE(Near(ray2.direction, {0.6f, 0.8f}, 1e-6f));
    EXPECT_TRUE(Near(ray2.GetPoint(5), {4, 5}, 1e-5f));
    // A zero direction stays zero instead of becoming NaN, so the point never leaves the origin of
    // the ray.
    EXPECT_EQ(Ray({1, 2, 3}, Vector3::Zero()).GetPoint(10), Vector3(1, 2, 3));
}

TEST(Plane, DistanceSideAndClosestPoint) {
    // The arguments are the normal and then a point on the plane. The stored distance is minus
    // their dot product, -3, so the point at y = 5 measures 5 - 3 = 2.
    const Plane p({0, 2, 0}, Vector3{0, 3, 0});  // y = 3, normal +y
    EXPECT_EQ(p.normal, Vector3::Up());
    EXPECT_FLOAT_EQ(p.distance, -3);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({7, 5, 1}), 2);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({7, 1, 1}), -2);
    EXPECT_TRUE(p.GetSide({0, 4, 0}));
    EXPECT_FALSE(p.GetSide({0, 2, 0}));
    EXPECT_TRUE(p.SameSide({0, 4, 0}, {5, 10, 5}));
    EXPECT_FALSE(p.SameSide({0, 4, 0}, {0, 2, 0}));
    EXPECT_EQ(p.ClosestPointOnPlane({7, 5, 1}), Vector3(7, 3, 1));
    EXPECT_FLOAT_EQ(p.Flipped().GetDistanceToPoint({7, 5, 1}), -2);
}

TEST(Plane, FromThreePointsUsesRightHandRule) {
    // The normal follows (b - a) x (c - a), here +x crossed with +y, which is +z. Swapping the
    // last two points flips it.
    const Plane p({0, 0, 1}, {1, 0, 1}, {0, 1, 1});  // z = 1, counter-clockwise seen from +z
    EXPECT_TRUE(Near(p.normal, Vector3::Forward(), 1e-6f));
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({3, 3, 4}), 3);
    const Plane reversed({0, 0, 1}, {0, 1, 1}, {1, 0, 1});
    EXPECT_TRUE(Near(reversed.normal, Vector3::Back(), 1e-6f));
}

TEST(Plane, Raycast) {
    const Plane ground(Vector3::Up(), Vector3::Zero());
    struct Case {
        const char* name;
        Ray ray;
        bool hit;
        float enter;
    };
    // The slanted ray drops 3/5 per unit of length, so it falls 3 units after travelling 5. A
    // plane behind the ray is a miss but still yields the negative distance, and a parallel ray
    // yields 0.
    const Case cases[] = {
        {"straight down", Ray({0, 5, 0}, {0, -1, 0}), true, 5},
        {"slanted", Ray({0, 3, 0}, {4, -3, 0}), true, 5},
        {"from below", Ray({0, -2, 0}, {0, 1, 0}), true, 2},
        {"pointing away", Ray({0, 5, 0}, {0, 1, 0}), false, -5},
        {"parallel", Ray({0, 5, 0}, {1, 0, 0}), false, 0},
        {"parallel in plane", Ray({0, 0, 0}, {0, 0, 1}), false, 0},
        {"starting on plane", Ray({1, 0, 1}, {0, -1, 0}), true, 0},
    };
    for (const auto& c : cases) {
        // The odd starting value proves that enter is written on a miss too.
        float enter = 123;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.name;
        EXPECT_NEAR(enter, c.enter, 1e-5f) << c.name;
        if (c.hit) {
            EXPECT_NEAR(c.ray.GetPoint(enter).y, 0, 1e-5f) << c.name;
        }
    }
}

}  // namespace
}  // namespace engine
