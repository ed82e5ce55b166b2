/*
 * Tests NavMesh directly, without a scene: geometry goes into NavMesh::Build, and the mesh that
 * comes back is asked for paths and nearest points. Most tests use the shared field with its
 * block, the others add their own rectangles, boxes or triangles. A failed build returns null,
 * fills in the error text and logs an error, and the failure tests check all three. The same
 * NavMeshHit or NavMeshPath is often passed to several queries, so a query that fails also has to
 * clear what the last one left.
 */
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "nav_test_scene.h"

using namespace engine;

namespace {

// Sums the stretches between neighbouring corners; no corners or a single one give 0.
float PathLength(const std::vector<Vector3>& corners) {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

TEST(NavMeshTest, PathGoesAroundTheObstacle) {
    auto mesh = BuildField();
    ASSERT_TRUE(mesh);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({2, 0, 10}, {18, 0, 10}, kNavAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Fewer than three corners would be a straight line through the block.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(Vector3::Distance(path.corners.front(), {2, 0, 10}), 0, 0.05f);
    EXPECT_NEAR(Vector3::Distance(path.corners.back(), {18, 0, 10}), 0, 0.05f);
    // Round an end of the block: at least the detour past its nearer end (6 units up, 6 back).
    EXPECT_GT(PathLength(path.corners), 2 * std::hypot(6.0f, 6.0f));
    // Every stretch keeps clear of the block by about the agent radius.
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (int k = 0; k <= 50; ++k) {
            // Walks along the stretch in 50 equal steps, both ends included, since two clear
            // corners say nothing about the line between them.
            const Vector3 p =
                path.corners[i - 1] + (path.corners[i] - path.corners[i - 1]) * (k / 50.0f);
            EXPECT_FALSE(InBlock(p, 0.3f)) << p.x << ", " << p.z;
        }
}

TEST(NavMeshTest, StraightPathWhenNothingIsInTheWay) {
    auto mesh = BuildField();
    ASSERT_TRUE(mesh);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({2, 0, 2}, {2, 0, 18}, kNavAllAreas, path));
    // Just the start and the goal, 16 units apart, without needless corners on the way.
    EXPECT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(PathLength(path.corners), 16, 0.05f);
}

TEST(NavMeshTest, SamplePositionFindsTheNearestWalkablePoint) {
    auto mesh = BuildField();
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    // The point is 1 unit above the ground, so the nearest place is straight below and about 1
    // away.
    ASSERT_TRUE(mesh->SamplePosition({5, 1, 5}, 2, kNavAllAreas, hit));
    EXPECT_NEAR(hit.position.x, 5, 0.01f);
    EXPECT_NEAR(hit.position.z, 5, 0.01f);
    EXPECT_NEAR(hit.position.y, 0, 0.15f);
    EXPECT_NEAR(hit.distance, 1, 0.15f);
    // The hit reports its area as a bit, in the form the area mask arguments use.
    EXPECT_EQ(hit.mask, 1 << kNavAreaWalkable);

    // Inside the block the mesh is 2.5 units away (half its width plus the agent radius).
    EXPECT_FALSE(mesh->SamplePosition({10, 0, 10}, 1, kNavAllAreas, hit));
    EXPECT_FALSE(hit.hit);
    // The same point with a radius that reaches past the 2.5 units.
    ASSERT_TRUE(mesh->SamplePosition({10, 0, 10}, 4, kNavAllAreas, hit));
    EXPECT_FALSE(InBlock(hit.position, 0.3f));
    EXPECT_NEAR(hit.distance, 2.5f, 0.2f);

    EXPECT_FALSE(mesh->SamplePosition({50, 0, 50}, 3, kNavAllAreas, hit));
    // A radius of 0 finds nothing, even above a walkable spot.
    EXPECT_FALSE(mesh->SamplePosition({5, 0, 5}, 0, kNavAllAreas, hit));
}

TEST(NavMeshTest, AreasAndMasksSelectSurfaces) {
    NavMeshGeometry geometry;
    geometry.AddFieldRect({0, 0, 10, 10});
    // The last argument is the area, so this rectangle counts as area 3 and shows up as 1 << 3 = 8
    // in a mask.
    geometry.AddFieldRect({20, 0, 10, 10}, 0, 3);
    auto mesh = NavMesh::Build(geometry);
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    ASSERT_TRUE(mesh->SamplePosition({25, 0, 5}, 1, kNavAllAreas, hit));
    EXPECT_EQ(hit.mask, 1 << 3);
    // The surface is there, but the mask leaves its area out.
    EXPECT_FALSE(mesh->SamplePosition({25, 0, 5}, 1, 1 << kNavAreaWalkable, hit));
    EXPECT_TRUE(mesh->SamplePosition({5, 0, 5}, 1, 1 << kNavAreaWalkable, hit));
}

TEST(NavMeshTest, UnreachableGoalGivesAPartialPathToTheNearestPoint) {
    NavMeshGeometry geometry;
    geometry.AddFieldRect({0, 0, 10, 10});
    geometry.AddFieldRect({14, 0, 10, 10});  // an island beyond a gap
    auto mesh = NavMesh::Build(geometry);
    ASSERT_TRUE(mesh);
    NavMeshPath path;
    // A partial path counts as success, so a caller that needs to reach the goal has to look at
    // the status.
    ASSERT_TRUE(mesh->CalculatePath({2, 0, 5}, {20, 0, 5}, kNavAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().x, 10);
    // The mesh ends about an agent radius inside the edge at x = 10, so the last corner lies near
    // 9.5.
    EXPECT_GT(path.corners.back().x, 9);
    // Off the mesh altogether: no path.
    EXPECT_FALSE(mesh->CalculatePath({2, 0, 5}, {2, 0, 40}, kNavAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    // The path still held the corners of the partial result, so this shows that the failed call
    // emptied it.
    EXPECT_TRUE(path.corners.empty());
}

TEST(NavMeshTest, RaisedBoxTopIsWalkableAndTheFloorUnderItIsNot) {
    NavMeshGeometry geometry;
    geometry.AddFieldRect({0, 0, 20, 20});
    // Centred at 1.5 and 3 high, so it reaches from the floor up to 3.
    geometry.AddBox({10, 1.5f, 10}, {6, 3, 6}, kNavAreaWalkable);  // too high to climb
    auto mesh = NavMesh::Build(geometry);
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    // The floor is 3.2 below this point and out of reach, so a hit must be on the box.
    ASSERT_TRUE(mesh->SamplePosition({10, 3.2f, 10}, 0.5f, kNavAllAreas, hit));
    EXPECT_NEAR(hit.position.y, 3, 0.15f);
    NavMeshPath path;
    EXPECT_TRUE(mesh->CalculatePath({2, 0, 2}, {10, 3, 10}, kNavAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);  // no way up
}

TEST(NavMeshTest, BrokenGeometryOrSettingsFailWithAReason) {
    struct Case {
        const char* what;
        NavMeshGeometry geometry;
        NavMeshBuildSettings settings;
        const char* reason;
    };
    NavMeshGeometry onlyBlocks;
    // No area is given, so the box only blocks and offers nothing to walk on, not even its top.
    onlyBlocks.AddBox({0, 0, 0}, {4, 4, 4});
    NavMeshGeometry wall;
    wall.AddTriangle({0, 0, 0}, {0, 5, 0}, {5, 0, 0});  // vertical: too steep
    NavMeshGeometry floor;
    floor.AddFieldRect({0, 0, 10, 10});
    NavMeshGeometry huge;
    // Nothing is wrong with this floor but its size, so the error should tell the caller to use
    // larger cells.
    huge.AddFieldRect({0, 0, 100000, 100000});
    NavMeshBuildSettings badCell;
    badCell.cellSize = 0;
    std::vector<Case> cases;
    cases.push_back({"empty", NavMeshGeometry{}, {}, "empty"});
    cases.push_back({"blocks", onlyBlocks, {}, "no walkable surface"});
    cases.push_back({"wall", wall, {}, "no walkable surface"});
    cases.push_back({"cell", floor, badCell, "out of range"});
    cases.push_back({"huge", huge, {}, "larger cell size"});
    for (const Case& c : cases) {
        LogCapture log;
        std::string error;
        EXPECT_EQ(NavMesh::Build(c.geometry, c.settings, &error), nullptr) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "navigation mesh")) << c.what;
    }
}

TEST(NavMeshTest, EveryBuildSettingIsCheckedAndNamedWhenOutOfRange) {
    using S = NavMeshBuildSettings;
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* field;
        // Changes the default settings so that the named field is the one to be refused.
        std::function<void(S&)> set;
    };
    // Takes a pointer to a member and returns the function that sets it, which keeps the table to
    // one line for a plain case.
    const auto put = [](float S::*field, float value) {
        return [field, value](S& s) { s.*field = value; };
    };
    const auto putInt = [](int S::*field, int value) {
        return [field, value](S& s) { s.*field = value; };
    };
    const Case cases[] = {
        {"cellSize", put(&S::cellSize, 0)},
        {"cellSize", put(&S::cellSize, -0.1f)},
        {"cellSize", put(&S::cellSize, kNaN)},
        {"cellSize", put(&S::cellSize, kInf)},
        {"cellHeight", put(&S::cellHeight, 0)},
        {"agentHeight", put(&S::agentHeight, 0)},
        {"agentHeight", put(&S::agentHeight, kInf)},
        {"agentRadius", put(&S::agentRadius, -0.5f)},
        {"agentRadius", put(&S::agentRadius, kNaN)},
        {"agentMaxClimb", put(&S::agentMaxClimb, -0.1f)},
        {"agentMaxClimb", put(&S::agentMaxClimb, kNaN)},
        {"agentMaxSlope", put(&S::agentMaxSlope, -1)},
        {"agentMaxSlope", put(&S::agentMaxSlope, 90.5f)},
        {"agentMaxSlope", put(&S::agentMaxSlope, kNaN)},
        {"edgeMaxLength", put(&S::edgeMaxLength, -1)},
        {"edgeMaxError", put(&S::edgeMaxError, kInf)},
        {"detailSampleDistance", put(&S::detailSampleDistance, -1)},
        {"detailSampleMaxError", put(&S::detailSampleMaxError, kNaN)},
        // Sizes in cells that do not fit an int.
        {"agentHeight", put(&S::cellHeight, 1e-30f)},
        {"agentMaxClimb",
         [](S& s) {
             // With cells this low the default agent height would overflow first. At 1e-10 it is
             // one cell high, which leaves the climb as the size that does not fit.
             s.cellHeight = 1e-10f;
             s.agentHeight = 1e-10f;
         }},
        {"agentRadius", put(&S::cellSize, 1e-30f)},
        {"edgeMaxLength",
         [](S& s) {
             // A radius of 0 is 0 cells at whatever cell size, so the edge length is what
             // overflows.
             s.cellSize = 1e-9f;
             s.agentRadius = 0;
         }},
        {"regionMinSize", putInt(&S::regionMinSize, -1)},
        {"regionMinSize", putInt(&S::regionMinSize, 50000)},
        {"regionMergeSize", putInt(&S::regionMergeSize, -1)},
        {"vertsPerPoly", putInt(&S::vertsPerPoly, 2)},
        {"vertsPerPoly", putInt(&S::vertsPerPoly, 7)},
    };
    NavMeshGeometry floor;
    floor.AddFieldRect({0, 0, 10, 10});
    for (const Case& c : cases) {
        // Starts from the defaults each time, so the changes of earlier cases do not add up.
        S settings;
        c.set(settings);
        SCOPED_TRACE(c.field);
        LogCapture log;
        std::string error;
        EXPECT_EQ(NavMesh::Build(floor, settings, &error), nullptr);
        // Matches the whole phrase, because a message could mention the field while blaming
        // another one.
        EXPECT_NE(error.find(Str("build setting ", c.field, " ")), std::string::npos) << error;
        EXPECT_NE(error.find("out of range"), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.field));
    }

    // The ends of the ranges still build.
    S edges;
    // Zero is allowed here, and 90 for the slope, while the table above has -1 and 90.5 refused.
    edges.agentRadius = 0;
    edges.agentMaxClimb = 0;
    edges.agentMaxSlope = 90;
    edges.regionMinSize = 0;
    edges.edgeMaxLength = 0;
    std::string error;
    EXPECT_NE(NavMesh::Build(floor, edges, &error), nullptr) << error;
}

TEST(NavMeshTest, FieldCoordinatesMapToTheGroundPlane) {
    // The field's y becomes z, and the height, 0 unless given, becomes y. The way back drops the
    // height.
    EXPECT_EQ(FieldToNav({3, 4}), Vector3(3, 0, 4));
    EXPECT_EQ(FieldToNav({3, 4}, 1.5f), Vector3(3, 1.5f, 4));
    EXPECT_EQ(NavToField({3, 9, 4}), Vector2(3, 4));
    // Winding does not matter for walkable triangles.
    NavMeshGeometry geometry;
    // The two triangles share a diagonal and form a 10 by 10 square, but they wind in opposite
    // directions. The sample at (2, 2) lies on the first and the one at (8, 8) on the second, so
    // both must have been kept.
    geometry.AddTriangle({0, 0, 0}, {10, 0, 0}, {0, 0, 10});
    geometry.AddTriangle({10, 0, 0}, {0, 0, 10}, {10, 0, 10});
    auto mesh = NavMesh::Build(geometry);
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    EXPECT_TRUE(mesh->SamplePosition({2, 0, 2}, 0.5f, kNavAllAreas, hit));
    EXPECT_TRUE(mesh->SamplePosition({8, 0, 8}, 0.5f, kNavAllAreas, hit));
    EXPECT_GT(mesh->polygonCount(), 0);
}

}  // namespace
