/*
 * Pins down MeshInfo, an editable copy of a mesh held as parallel vertex, UV, normal and tangent
 * lists with triangle indices and a box. The tests build small meshes by hand, run an operation
 * and compare the lists with worked values: tangents from normals, turning a cap over, merging
 * near-equal vertices, projecting UVs from the box, and going from Mesh to MeshInfo and back. Two
 * rules run through them: the per-vertex lists keep one common length, and the projection depends
 * on boundsCenter and boundsSize, which tests working from loose vertices set themselves.
 */
#include "meshsplit/mesh_info.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "tests/meshsplit/vector_checks.h"

namespace meshsplit {
namespace {

using engine::Mesh;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

constexpr float kTol = 1e-5f;

using test::Near;

// A MeshInfo of loose vertices with their UVs; normals +z, tangents from the +z face.
MeshInfo Loose(const std::vector<Vector3>& vertices, const std::vector<Vector2>& uvs,
               const std::vector<int>& triangles) {
    MeshInfo info;
    // Empty `uvs` stands for (0, 0) everywhere; a list that is given must be at least as long as
    // `vertices`, since it is indexed without a check. The shared normal (0, 0, 1) makes each
    // tangent (0, 1, 0, 1), the value the Reverse tests start from.
    for (size_t i = 0; i < vertices.size(); ++i)
        info.Add(vertices[i], uvs.empty() ? Vector2(0, 0) : uvs[i], Vector3::Forward(),
                 MeshInfo::CalculateTangent(Vector3::Forward()));
    // Assigned as they come, so a test can pass incomplete triangles on purpose.
    info.triangles = triangles;
    return info;
}

// ---- CalculateTangent ----

TEST(MeshInfoTangent, AxisNormals) {
    struct Case {
        Vector3 normal;
        Vector4 tangent;
    };
    // Up and down have no cross product with up, so the forward axis is used instead.
    const Case cases[] = {{{0, 1, 0}, {0, 0, 1, 1}},
                          {{0, -1, 0}, {0, 0, 1, 1}},
                          {{1, 0, 0}, {0, 1, 0, 1}},
                          {{0, 0, 1}, {0, 1, 0, 1}},
                          {{0, 0, -1}, {0, 1, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "normal " << c.normal);
        EXPECT_TRUE(Near(MeshInfo::CalculateTangent(c.normal), c.tangent));
    }
}

// The tangent is the up axis with its part along the normal taken out, up - n * dot(up, n), and is
// not normalised. For a unit normal its length is therefore the sine of the angle to up: 0.5 at 30
// degrees, 1 at 90.
TEST(MeshInfoTangent, TiltedNormalLengthIsSineOfAngleToUp) {
    struct Case {
        float tiltDegrees, azimuthDegrees;
    };
    // Tilts of 0 and 180 degrees stay out of this table: there the forward axis takes over and the
    // length is 1, not the sine. The 135 degree case covers normals that point below the horizon.
    const Case cases[] = {{30, 0}, {60, 90}, {45, 200}, {135, 30}, {90, 45}};
    for (const Case& c : cases) {
        const float tilt = c.tiltDegrees * engine::Mathf::Deg2Rad;
        const float azimuth = c.azimuthDegrees * engine::Mathf::Deg2Rad;
        const Vector3 normal(std::sin(tilt) * std::cos(azimuth), std::cos(tilt),
                             std::sin(tilt) * std::sin(azimuth));
        SCOPED_TRACE(::testing::Message()
                     << "tilt " << c.tiltDegrees << " azimuth " << c.azimuthDegrees);
        const Vector4 t = MeshInfo::CalculateTangent(normal);
        EXPECT_NEAR(t.xyz().Magnitude(), std::sin(tilt), kTol);
        EXPECT_NEAR(Vector3::Dot(t.xyz(), normal), 0, kTol);
        EXPECT_EQ(t.w, 1);
    }
    // Worked by hand: 30 degrees towards +x gives (-sin cos, sin^2, 0).
    EXPECT_TRUE(Near(MeshInfo::CalculateTangent({0.5f, std::sqrt(3.0f) / 2, 0}),
                     {-std::sqrt(3.0f) / 4, 0.25f, 0, 1}));
}

// ---- Reverse ----

TEST(MeshInfoReverse, FlipsCapAndKeepsTangentDirection) {
    MeshInfo cap = Loose({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {}, {0, 1, 2, 0, 2, 3});
    cap.Reverse();
    // Each triangle swaps its last two indices: 0 1 2 becomes 0 2 1, and 0 2 3 becomes 0 3 2. The
    // first corner stays in place.
    EXPECT_EQ(cap.triangles, (std::vector<int>{0, 2, 1, 0, 3, 2}));
    for (int i = 0; i < cap.vertexCount(); ++i) {
        EXPECT_TRUE(Near(cap.normals[i], {0, 0, -1}));
        EXPECT_TRUE(Near(cap.tangents[i], {0, 1, 0, -1}));
    }

    // Twice: winding and normals come back, the handedness stays flipped.
    cap.Reverse();
    // The tangent's w is -1 after one call and still -1 after two, so it is not negated on each
    // call. A second Reverse therefore does not fully undo the first.
    EXPECT_EQ(cap.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    for (int i = 0; i < cap.vertexCount(); ++i) {
        EXPECT_TRUE(Near(cap.normals[i], {0, 0, 1}));
        EXPECT_TRUE(Near(cap.tangents[i], {0, 1, 0, -1}));
    }
}

// Only complete groups of three are swapped. Two lone indices stay as they are, and in a list of
// five the first three turn while the last two keep their order.
TEST(MeshInfoReverse, LeavesIndicesOfAPartTriangleAlone) {
    MeshInfo info = Loose({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {0, 1});
    info.Reverse();
    EXPECT_EQ(info.triangles, (std::vector<int>{0, 1}));
    info.triangles = {0, 1, 2, 2, 1};
    info.Reverse();
    EXPECT_EQ(info.triangles, (std::vector<int>{0, 2, 1, 2, 1}));
}

// ---- CombineVertices ----

TEST(MeshInfoCombine, ThreeIdenticalVerticesLeaveTwo) {
    MeshInfo info;
    // Tangents are not compared; they tell which vertices survive.
    for (float w : {1.0f, 2.0f, 3.0f}) info.Add({1, 2, 3}, {0.5f, 0.5f}, {0, 1, 0}, {w, 0, 0, 1});
    info.triangles = {0, 1, 2};
    // Slot 1 merges into slot 0 and is removed, which moves the old slot 2 down to slot 1. The
    // pass goes on with the next slot, so that vertex is not compared with slot 0. One call can
    // thus leave duplicates behind when several sit next to each other.
    info.CombineVertices(0.001f);

    ASSERT_EQ(info.vertexCount(), 2);
    ASSERT_EQ(info.uvs.size(), 2u);
    ASSERT_EQ(info.normals.size(), 2u);
    ASSERT_EQ(info.tangents.size(), 2u);
    EXPECT_EQ(info.tangents[0].x, 1);  // slot 0 kept, slot 1 merged into it
    EXPECT_EQ(info.tangents[1].x, 3);  // the old slot 2, not compared again in that pass
    // Old indices 0 and 1 both become 0, and 2 becomes 1. The triangle now uses one vertex twice
    // and still stays in the list.
    EXPECT_EQ(info.triangles, (std::vector<int>{0, 0, 1}));
}

TEST(MeshInfoCombine, MatchNeedsCloseNormalsPositionsAndUvs) {
    struct Case {
        const char* name;
        Vector3 offset;
        Vector2 uvOffset;
        Vector3 normal;
        float range;
        int remaining;
    };
    // Sines that complete (s, 0.998, 0) and (s, 0.9995, 0) to unit length, so that the dot product
    // with the first normal (0, 1, 0) is exactly the y value. The two cases enclose the limit:
    // 0.998 is too far apart, 0.9995 merges.
    const float s998 = std::sqrt(1 - 0.998f * 0.998f), s9995 = std::sqrt(1 - 0.9995f * 0.9995f);
    // Normals, positions and UVs must all match; each case disturbs one of them. The distance has
    // to be smaller than the range, not equal to it: 0.5 apart with range 0.5 stays separate, and
    // with range 0 even identical vertices do, because 0 is not below 0.
    const Case cases[] = {
        {"identical", {0, 0, 0}, {0, 0}, {0, 1, 0}, 0.001f, 1},
        {"normals at dot 0.998 (hard edge)", {0, 0, 0}, {0, 0}, {s998, 0.998f, 0}, 0.001f, 2},
        {"normals at dot 0.9995", {0, 0, 0}, {0, 0}, {s9995, 0.9995f, 0}, 0.001f, 1},
        {"opposite normals", {0, 0, 0}, {0, 0}, {0, -1, 0}, 0.001f, 2},
        {"square corner", {0, 0, 0}, {0, 0}, {1, 0, 0}, 0.001f, 2},
        {"uvs apart", {0, 0, 0}, {0.002f, 0}, {0, 1, 0}, 0.001f, 2},
        {"uvs close", {0, 0, 0}, {0, 0.0005f}, {0, 1, 0}, 0.001f, 1},
        {"positions apart", {0, 0, 0.002f}, {0, 0}, {0, 1, 0}, 0.001f, 2},
        {"positions close", {0.0005f, 0, 0}, {0, 0}, {0, 1, 0}, 0.001f, 1},
        {"distance equal to range", {0.5f, 0, 0}, {0, 0}, {0, 1, 0}, 0.5f, 2},
        {"zero range", {0, 0, 0}, {0, 0}, {0, 1, 0}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshInfo info;
        info.Add({1, 1, 1}, {0.25f, 0.25f}, {0, 1, 0}, {1, 0, 0, 1});
        // The tangent differs from the first one in direction and handedness in every case, so the
        // cases that merge also show that tangents do not count.
        info.Add(Vector3(1, 1, 1) + c.offset, Vector2(0.25f, 0.25f) + c.uvOffset, c.normal,
                 {0, 0, 1, -1});
        info.triangles = {0, 1, 1};
        info.CombineVertices(c.range);
        EXPECT_EQ(info.vertexCount(), c.remaining);
        // After a merge index 1 is rewritten to 0, so 0 1 1 becomes 0 0 0; the collapsed triangle
        // is not removed.
        const std::vector<int> expected =
            c.remaining == 1 ? std::vector<int>{0, 0, 0} : std::vector<int>{0, 1, 1};
        EXPECT_EQ(info.triangles, expected);
    }
}

TEST(MeshInfoCombine, RemapsIndicesOfMergedAndLaterVertices) {
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0), d(1, 1, 0);
    // Slots: A B A' C B' D; A' and B' duplicate A and B.
    MeshInfo info = Loose({a, b, a, c, b, d}, {}, {0, 1, 3, 2, 4, 5, 3, 2, 1});
    // The corner positions written out before the merge, index by index, to check the remapped
    // triangles by position as well as by number.
    const std::vector<Vector3> corners = {a, b, c, a, b, d, c, a, b};
    info.CombineVertices(0.001f);

    // The old slots 0 to 5 map to 0, 1, 0, 2, 1, 3. A' and B' each have a different vertex after
    // them, so the slot skipped after a removal hides no duplicate here.
    ASSERT_EQ(info.vertexCount(), 4);
    EXPECT_EQ(info.vertices, (std::vector<Vector3>{a, b, c, d}));
    EXPECT_EQ(info.triangles, (std::vector<int>{0, 1, 2, 0, 1, 3, 2, 0, 1}));
    // Every triangle still has the corners it had.
    for (size_t k = 0; k < info.triangles.size(); ++k)
        EXPECT_EQ(info.vertices[info.triangles[k]], corners[k]) << "index " << k;
}

TEST(MeshInfoCombine, CubeKeepsItsHardEdges) {
    // The cube's corners are shared by three faces with square normals and different UVs: nothing
    // may merge.
    MeshInfo info(*Mesh::Cube());
    info.CombineVertices(0.001f);
    // Six faces with four corners each. The three vertices at a cube corner share a position, but
    // their normals have dot product 0.
    EXPECT_EQ(info.vertexCount(), 24);
    EXPECT_EQ(info.triangles, Mesh::Cube()->triangles);
}

TEST(MeshInfoCombine, UnevenListsAreLeftAloneWithAWarning) {
    engine::LogCapture log;
    // Without the missing UV these two vertices would merge, so the unchanged count shows that the
    // call stops before it touches anything.
    MeshInfo info = Loose({{0, 0, 0}, {0, 0, 0}}, {}, {0, 1, 1});
    info.uvs.pop_back();
    info.CombineVertices(0.001f);
    EXPECT_EQ(info.vertexCount(), 2);
    EXPECT_EQ(info.triangles, (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "differ in length"));
}

// ---- MapperCube ----

struct MapCase {
    const char* name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;  // expected with the default rectangle
};

// The face direction is taken from the corners in box coordinates, its largest axis is dropped,
// and the other two coordinates become the UV. In the tilted case the corners are (0, 0, 0.5), (1,
// 0, 0.5) and (0, 1, 0.625); the edges' cross product is (0, -0.125, 1), so z is dropped and (x,
// y) is used.
TEST(MeshInfoMapper, ProjectsAlongTheAxisTheFaceTurnsTo) {
    // Box centred on (1, 2, 3), size (2, 4, 8): box coordinates are (x / 2, y / 4, (z + 1) / 8).
    const MapCase cases[] = {
        {"constant z uses (x, y)", {{0, 0, 5}, {2, 0, 5}, {0, 4, 5}}, {{0, 0}, {1, 0}, {0, 1}}},
        {"constant x uses (z, y)",
         {{1.5f, 0, -1}, {1.5f, 4, -1}, {1.5f, 0, 7}},
         {{0, 0}, {0, 1}, {1, 0}}},
        {"constant y uses (x, z)", {{0, 3, -1}, {2, 3, -1}, {0, 3, 7}}, {{0, 0}, {1, 0}, {0, 1}}},
        {"tilted mostly towards z", {{0, 0, 3}, {2, 0, 3}, {0, 4, 4}}, {{0, 0}, {1, 0}, {0, 1}}},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting UVs of 9 lie far outside the result range, so a corner that was not mapped
        // would stand out.
        MeshInfo info = Loose(c.vertices, {{9, 9}, {9, 9}, {9, 9}}, {0, 1, 2});
        // Stored normals point elsewhere on purpose: only the positions decide.
        info.normals.assign(3, Vector3(1, 0, 0));
        info.boundsCenter = {1, 2, 3};
        info.boundsSize = {2, 4, 8};
        info.MapperCube(Rect(0, 0, 1, 1));
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(Near(info.uvs[k], c.uvs[k])) << "corner " << k;
    }
}

TEST(MeshInfoMapper, MapsIntoTheGivenRectangle) {
    MeshInfo info = Loose({{-1, -1, 0.5f}, {1, -1, 0.5f}, {-1, 1, 0.5f}}, {}, {0, 1, 2});
    info.boundsSize = {2, 2, 2};
    // The rectangle is given by its corners, x 0.5 to 0.75 and y 0.25 to 0.75. Box coordinate (1,
    // 0) lands at 0.5 + 1 * 0.25 = 0.75 and 0.25 + 0 * 0.5 = 0.25.
    info.MapperCube(Rect::MinMaxRect(0.5f, 0.25f, 0.75f, 0.75f));
    EXPECT_TRUE(Near(info.uvs[0], {0.5f, 0.25f}));
    EXPECT_TRUE(Near(info.uvs[1], {0.75f, 0.25f}));
    EXPECT_TRUE(Near(info.uvs[2], {0.5f, 0.75f}));
}

TEST(MeshInfoMapper, TieKeepsUvsAndStillMapsThem) {
    // Box coordinates equal the positions; the face direction (1, 1, 0) has no single largest axis.
    const std::vector<Vector3> corners = {{0, 1, 1}, {0, 1, 0}, {1, 0, 0}};
    const std::vector<Vector2> before = {{0.2f, 0.4f}, {0.6f, 0.8f}, {1, 0}};
    const Rect rect = Rect::MinMaxRect(0.5f, 0.25f, 0.75f, 0.75f);

    MeshInfo plain = Loose(corners, before, {0, 1, 2});
    plain.boundsCenter = {0.5f, 0.5f, 0.5f};
    plain.boundsSize = {1, 1, 1};
    // On a tie the corner keeps its UV as the input to the rectangle step. The unit rectangle
    // changes nothing in that step, so the old values come back.
    plain.MapperCube(Rect(0, 0, 1, 1));
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Near(plain.uvs[k], before[k])) << "corner " << k;

    MeshInfo once = plain;
    once.uvs = before;
    once.MapperCube(rect);
    // The old UV (0.2, 0.4) becomes (0.5 + 0.2 * 0.25, 0.25 + 0.4 * 0.5) = (0.55, 0.45).
    EXPECT_TRUE(Near(once.uvs[0], {0.55f, 0.45f}));
    EXPECT_TRUE(Near(once.uvs[1], {0.65f, 0.65f}));
    EXPECT_TRUE(Near(once.uvs[2], {0.75f, 0.25f}));

    // The same corners used by a second tie triangle are mapped into the rectangle again.
    MeshInfo twice = once;
    twice.uvs = before;
    twice.triangles = {0, 1, 2, 0, 1, 2};
    twice.MapperCube(rect);
    // Mapping works per triangle corner, not per vertex. The second tie triangle takes 0.55 as its
    // input and gives 0.5 + 0.55 * 0.25 = 0.6375, so each further tie triangle on a vertex
    // squeezes its UV again.
    EXPECT_TRUE(Near(twice.uvs[0], {0.6375f, 0.475f}));
    EXPECT_TRUE(Near(twice.uvs[1], {0.6625f, 0.575f}));
    EXPECT_TRUE(Near(twice.uvs[2], {0.6875f, 0.375f}));
}

TEST(MeshInfoMapper, SharedVertexTakesTheLastTriangle) {
    // Vertex 0 and 2 lie on the z = 0 face and on the x = 1 face of the box (-1..1 on every axis).
    const std::vector<Vector3> vertices = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 1}};
    struct Case {
        std::vector<int> triangles;
        Vector2 uv0, uv2;
    };
    // In box coordinates vertex 0 is (1, 1, 0.5) and vertex 2 is (1, 0, 0.5). Each triangle
    // overwrites the UVs of its corners, so triangle order decides the result; a vertex needs one
    // copy per face to keep both projections.
    const Case cases[] = {{{0, 1, 2, 0, 2, 3}, {0.5f, 1}, {0.5f, 0}},  // x face last: (z, y)
                          {{0, 2, 3, 0, 1, 2}, {1, 1}, {1, 0}}};       // z face last: (x, y)
    for (const Case& c : cases) {
        MeshInfo info = Loose(vertices, {}, c.triangles);
        info.boundsSize = {2, 2, 2};
        info.MapperCube(Rect(0, 0, 1, 1));
        EXPECT_TRUE(Near(info.uvs[0], c.uv0));
        EXPECT_TRUE(Near(info.uvs[2], c.uv2));
    }
}

TEST(MeshInfoMapper, FlatOrBrokenBoxAxisMapsToTheMiddle) {
    // The box has no height: every vertex sits at box y 0.5, so the face reads as turned to y and
    // gets (x, z) however it really lies; no UV becomes NaN.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A zero, infinite or NaN size cannot be divided by usefully, so all three must give the same
    // fixed 0.5 on that axis.
    for (float height : {0.0f, inf, nan}) {
        SCOPED_TRACE(::testing::Message() << "box height " << height);
        // In mesh space this face leans mostly towards z: the edges (2, 2, 0) and (0, 2, 1) have
        // the cross product (2, -2, 4). In box coordinates y is 0.5 throughout and the cross
        // product is (0, -0.5, 0), so y is dropped. This is where choosing the axis in box space
        // shows.
        MeshInfo info = Loose({{-1, -1, 0}, {1, 1, 0}, {-1, 1, 1}}, {}, {0, 1, 2});
        info.boundsSize = {2, height, 2};
        info.MapperCube(Rect(0, 0, 1, 1));
        EXPECT_TRUE(Near(info.uvs[0], {0, 0.5f}));
        EXPECT_TRUE(Near(info.uvs[1], {1, 0.5f}));
        EXPECT_TRUE(Near(info.uvs[2], {0, 1}));
    }

    // A flat quad (no depth) keeps its box coordinates.
    MeshInfo quad(*Mesh::Quad());
    ASSERT_EQ(quad.boundsSize.z, 0);
    // All corners have box z 0.5, so the face turns to z and the flat axis is the one that is
    // dropped; x and y run over the full range.
    quad.MapperCube(Rect(0, 0, 1, 1));
    const std::vector<Vector2> expected = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(Near(quad.uvs[k], expected[k])) << "corner " << k;
}

// ---- Reading and writing meshes ----

TEST(MeshInfoMesh, CubeCopiesEverythingAndItsBounds) {
    const auto cube = Mesh::Cube();
    const MeshInfo info(*cube);
    EXPECT_EQ(info.vertexCount(), 24);
    // The cube's 36 indices make 12 triangles, two for each face.
    EXPECT_EQ(info.triangleCount(), 12);
    EXPECT_EQ(info.vertices, cube->vertices);
    EXPECT_EQ(info.uvs, cube->uv);
    EXPECT_EQ(info.normals, cube->normals);
    EXPECT_EQ(info.triangles, cube->triangles);
    ASSERT_EQ(info.tangents.size(), 24u);
    for (size_t i = 0; i < 24; ++i) EXPECT_TRUE(Near(info.tangents[i], cube->tangents[i]));
    EXPECT_TRUE(Near(info.boundsCenter, {0, 0, 0}));
    EXPECT_TRUE(Near(info.boundsSize, {1, 1, 1}));
}

TEST(MeshInfoMesh, MeshWithoutBoundsTakesItsBoxFromTheVertices) {
    // Built in code and never given RecalculateBounds: its box is all zero.
    Mesh mesh;
    mesh.vertices = {{1, -1, 2}, {3, -1, 2}, {3, 0, 2}, {1, 0, 4}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    ASSERT_TRUE(Near(mesh.bounds().size, {0, 0, 0}));
    MeshInfo info(mesh);
    // The vertices span x 1 to 3, y -1 to 0 and z 2 to 4, which gives this centre and the size (2,
    // 1, 2).
    EXPECT_TRUE(Near(info.boundsCenter, {2, -0.5f, 3}));
    EXPECT_TRUE(Near(info.boundsSize, {2, 1, 2}));
    // So box UVs spread over the range instead of all sitting in its middle: the first triangle
    // faces z and maps (x, y) across the box.
    info.MapperCube(Rect(0, 0, 1, 1));
    // Vertices 0 and 1 are checked because the second triangle cannot disturb them: vertex 1 is
    // not part of it, and vertex 0 is the low corner of the box, which reads (0, 0) whichever axis
    // is dropped.
    EXPECT_TRUE(Near(info.uvs[0], {0, 0}));
    EXPECT_TRUE(Near(info.uvs[1], {1, 0}));

    // Bounds the mesh does have are kept, even where they differ from its vertices.
    mesh.RecalculateBounds();
    // Moved without another RecalculateBounds, so the vertices now reach x 5 while the mesh's box
    // still ends at 3. MeshInfo takes the box as it stands.
    mesh.vertices[1] = {5, -1, 2};
    const MeshInfo stale(mesh);
    EXPECT_TRUE(Near(stale.boundsCenter, {2, -0.5f, 3}));
    EXPECT_TRUE(Near(stale.boundsSize, {2, 1, 2}));
}

TEST(MeshInfoMesh, MissingListsGetDefaults) {
    // Two faces folded along the x axis: +z (0 1 2) and +y (0 3 1), equal areas.
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    mesh.triangles = {0, 1, 2, 0, 3, 1};
    mesh.RecalculateBounds();
    const float h = std::sqrt(0.5f);

    engine::LogCapture log;
    const MeshInfo info(mesh);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);  // missing lists are normal
    EXPECT_EQ(info.uvs, std::vector<Vector2>(4, Vector2(0, 0)));
    ASSERT_EQ(info.normals.size(), 4u);
    // Vertices 0 and 1 belong to both faces, so their normal is the normalised sum of (0, 0, 1)
    // and (0, 1, 0). Vertices 2 and 3 belong to one face each and take its normal.
    EXPECT_TRUE(Near(info.normals[0], {0, h, h}));
    EXPECT_TRUE(Near(info.normals[1], {0, h, h}));
    EXPECT_TRUE(Near(info.normals[2], {0, 0, 1}));
    EXPECT_TRUE(Near(info.normals[3], {0, 1, 0}));
    ASSERT_EQ(info.tangents.size(), 4u);
    // Follows from the normal made above: (0, 1, 0) - h * (0, h, h) = (0, 0.5, -0.5), as h * h is
    // 0.5.
    EXPECT_TRUE(Near(info.tangents[0], {0, 0.5f, -0.5f, 1}));
    EXPECT_TRUE(Near(info.tangents[1], {0, 0.5f, -0.5f, 1}));
    EXPECT_TRUE(Near(info.tangents[2], {0, 1, 0, 1}));
    EXPECT_TRUE(Near(info.tangents[3], {0, 0, 1, 1}));
    EXPECT_TRUE(Near(info.boundsCenter, {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(info.boundsSize, {1, 1, 1}));
}

TEST(MeshInfoMesh, ListsOfTheWrongLengthAreReplacedAndLogged) {
    Mesh mesh;
    mesh.name = "Wedge";
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.triangles = {0, 1, 2};
    // One UV, two normals and four tangents for three vertices: lists that are too short and one
    // that is too long. The given normals point along x while the triangle faces z, so a value
    // kept from the old lists would show.
    mesh.uv = {{0.3f, 0.3f}};
    mesh.normals = {{1, 0, 0}, {1, 0, 0}};
    mesh.tangents = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};

    engine::LogCapture log;
    const MeshInfo info(mesh);
    EXPECT_EQ(info.uvs, std::vector<Vector2>(3, Vector2(0, 0)));
    ASSERT_EQ(info.normals.size(), 3u);
    ASSERT_EQ(info.tangents.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Near(info.normals[i], {0, 0, 1}));
        EXPECT_TRUE(Near(info.tangents[i], {0, 1, 0, 1}));
    }
    // Three lists are wrong, but they share a single warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Wedge"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "1 uvs for 3 vertices"));
}

TEST(MeshInfoMesh, TrianglesWithBadIndicesAreDroppedAndLoggedOnce) {
    Mesh mesh;
    mesh.name = "Broken";
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // Read in threes: 0 1 2 is kept, 0 1 7 runs past the last vertex, 2 1 3 is kept, -1 0 1 is
    // negative, and 3 2 is incomplete. The last two indices are left out as well but do not count
    // among the 2 dropped triangles.
    mesh.triangles = {0, 1, 2, 0, 1, 7, 2, 1, 3, -1, 0, 1, 3, 2};

    engine::LogCapture log;
    const MeshInfo info(mesh);
    EXPECT_EQ(info.triangles, (std::vector<int>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Broken"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "2 triangle(s) dropped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "first bad index 7"));
    EXPECT_TRUE(info.GetMesh()->Validate().empty());
}

TEST(MeshInfoMesh, AddMeshShiftsItsTrianglesPastHeldVertices) {
    MeshInfo info;
    info.Add({5, 5, 5}, {0.1f, 0.1f}, {0, 1, 0}, {1, 0, 0, 1});
    info.Add({6, 5, 5}, {0.2f, 0.1f}, {0, 1, 0}, {1, 0, 0, 1});
    info.triangles = {0, 1, 1};
    const auto quad = Mesh::Quad();
    info.Add(*quad);

    ASSERT_EQ(info.vertexCount(), 6);
    // The quad's indices 0 1 2 0 2 3 go up by 2, the number of vertices already held. The indices
    // held before stay unchanged.
    EXPECT_EQ(info.triangles, (std::vector<int>{0, 1, 1, 2, 3, 4, 2, 4, 5}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(info.vertices[2 + i], quad->vertices[i]);
        EXPECT_EQ(info.uvs[2 + i], quad->uv[i]);
        EXPECT_EQ(info.normals[2 + i], quad->normals[i]);
        EXPECT_TRUE(Near(info.tangents[2 + i], quad->tangents[i]));
    }
    EXPECT_TRUE(Near(info.vertices[0], {5, 5, 5}));
    EXPECT_TRUE(info.GetMesh()->Validate().empty());
}

TEST(MeshInfoMesh, AddMeshWithBadIndexAppendsOnlyWholeTriangles) {
    MeshInfo info = Loose({{0, 0, 0}}, {}, {});
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Index 3 is past this mesh's own three vertices, although the combined list will have a
    // vertex 3. Indices must therefore be checked against the source mesh before they are shifted.
    mesh.triangles = {0, 1, 2, 0, 1, 3};
    engine::LogCapture log;
    info.Add(mesh);
    // The valid triangle moves up by the one vertex already held. All three vertices are appended
    // even though a triangle was dropped, and the missing UVs, normals and tangents are filled in,
    // so each list has four entries.
    EXPECT_EQ(info.triangles, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(info.uvs.size(), 4u);
    EXPECT_EQ(info.normals.size(), 4u);
    EXPECT_EQ(info.tangents.size(), 4u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "first bad index 3"));
}

TEST(MeshInfoMesh, GetMeshRoundTripRecalculatesBounds) {
    const auto cube = Mesh::Cube();
    MeshInfo info(*cube);
    auto copy = info.GetMesh();
    EXPECT_TRUE(copy->Validate().empty());
    EXPECT_EQ(copy->vertices, cube->vertices);
    EXPECT_EQ(copy->uv, cube->uv);
    EXPECT_EQ(copy->normals, cube->normals);
    EXPECT_EQ(copy->triangles, cube->triangles);
    ASSERT_EQ(copy->tangents.size(), cube->tangents.size());
    EXPECT_TRUE(Near(copy->bounds().size, {1, 1, 1}));

    // Move and stretch the vertices: the new mesh's box follows, the copy's source box does not.
    for (Vector3& v : info.vertices) v = Vector3(v.x * 2 + 3, v.y, v.z - 1);
    copy = info.GetMesh();
    EXPECT_TRUE(copy->Validate().empty());
    // x goes from -0.5..0.5 to 2..4 and z to -1.5..-0.5, hence centre (3, 0, -1) and size (2, 1,
    // 1). The box in `info` does not follow edits to its vertices, so a later MapperCube would
    // still use the old one.
    EXPECT_TRUE(Near(copy->bounds().center, {3, 0, -1}));
    EXPECT_TRUE(Near(copy->bounds().size, {2, 1, 1}));
    EXPECT_TRUE(Near(info.boundsSize, {1, 1, 1}));
    EXPECT_TRUE(Near(info.boundsCenter, {0, 0, 0}));

    // An empty copy gives an empty, valid mesh.
    const auto empty = MeshInfo().GetMesh();
    EXPECT_TRUE(empty->Validate().empty());
    EXPECT_TRUE(empty->vertices.empty());
    EXPECT_TRUE(Near(empty->bounds().size, {0, 0, 0}));
}

}  // namespace
}  // namespace meshsplit
