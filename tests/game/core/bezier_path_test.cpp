/*
 * Checks BezierPath at two levels: the cubic formula for one segment, and the sampled curve built
 * from a list of control points. Neighbouring segments share an end point, so n points give (n -
 * 1) / 3 whole segments.
 */
#include <gtest/gtest.h>

#include "game/core/bezier_path.h"

using namespace game;
using engine::Vector3;

namespace {

float Distance(const Vector3& a, const Vector3& b) {
    return (a - b).Magnitude();
}

TEST(BezierPath, CubicPoint) {
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 + 1/8 = 0.5 and y = 3/8 + 3/8 =
    // 0.75.
    Vector3 p0(0, 0, 0), p1(0, 1, 0), p2(1, 1, 0), p3(1, 0, 0);
    EXPECT_LT(Distance(BezierPath::BezierPathCalculation(p0, p1, p2, p3, 0), p0), 1e-6f);
    EXPECT_LT(Distance(BezierPath::BezierPathCalculation(p0, p1, p2, p3, 1), p3), 1e-6f);
    // (1-t)^3 p0 + 3(1-t)^2 t p1 + 3(1-t) t^2 p2 + t^3 p3 at t = 0.5.
    EXPECT_LT(
        Distance(BezierPath::BezierPathCalculation(p0, p1, p2, p3, 0.5f), Vector3(0.5f, 0.75f, 0)),
        1e-6f);
}

TEST(BezierPath, SamplesWholeSegmentsFromFirstToLastPoint) {
    std::vector<Vector3> points;
    for (int i = 0; i < 10; ++i)
        points.push_back(Vector3(static_cast<float>(i), i % 2 ? 1.f : 0.f, 0));
    struct Case {
        size_t controlPoints;
        int segments;
        size_t samples;
    };
    // The sample counts fit 50 / segments steps per segment plus the start point: 2 * 25 + 1 = 51,
    // but 3 * 16 + 1 = 49 as the division rounds down.
    for (const Case& c :
         {Case{4, 1, 51}, Case{5, 1, 51}, Case{6, 1, 51}, Case{7, 2, 51}, Case{10, 3, 49}}) {
        BezierPath path;
        path.CreateCurve(std::span(points.data(), c.controlPoints));
        EXPECT_EQ(path.segmentCount, c.segments) << c.controlPoints;
        // Fatal on a mismatch, since the lines below index into the samples.
        ASSERT_EQ(path.pathPoints.size(), c.samples) << c.controlPoints;
        EXPECT_LT(Distance(path.pathPoints.front(), points[0]), 1e-6f);
        EXPECT_GT(Distance(path.pathPoints[1], points[0]), 1e-3f) << "the start is not repeated";
        // With 5 or 6 control points the curve ends at index 3; the points after it are left over.
        const Vector3& last = points[static_cast<size_t>(c.segments) * 3];
        EXPECT_LT(Distance(path.pathPoints.back(), last), 1e-6f) << "the curve reaches its end";
    }
}

TEST(BezierPath, TooFewPointsBuildNothingAndDeleteEmpties) {
    std::vector<Vector3> points = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0)};
    BezierPath path;
    path.CreateCurve(points);
    EXPECT_TRUE(path.pathPoints.empty());
    EXPECT_EQ(path.segmentCount, 0);
    points.push_back(Vector3(3, 0, 0));
    path.CreateCurve(points);
    EXPECT_FALSE(path.pathPoints.empty());
    path.DeletePath();
    EXPECT_TRUE(path.pathPoints.empty());
}

}  // namespace
