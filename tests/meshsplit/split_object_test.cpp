#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "meshsplit/meshsplit_components.h"
#include "meshsplit/split_object.h"
#include "tests/engine/render/mesh_checks.h"
#include "tests/meshsplit/vector_checks.h"

namespace meshsplit {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Mesh;
using engine::Plane;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using engine::test::SignedVolume;
using engine::test::UnpairedEdges;
using test::ExpectNear;

constexpr float kTol = 1e-5f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The cube of Mesh::Cube doubled: corners at +-1, so its half-size is 1 and its volume 8.
std::shared_ptr<Mesh> CubeOfSizeTwo() {
    auto mesh = Mesh::Cube();
    mesh->name.clear();
    for (Vector3& v : mesh->vertices) v = v * 2.0f;
    mesh->RecalculateBounds();
    return mesh;
}

class SplitObjectTest : public ::testing::Test {
protected:
    SplitObjectTest() {
        RegisterMeshSplitComponents();
        runtime_.scene().MakeCurrent();
    }

    engine::Scene& scene() { return runtime_.scene(); }
    void Frames(int n) { runtime_.RunFrames(n, 1.0f / 60); }

    // A cuttable object, started (one frame run) so it holds its mesh copy.
    SplitObject* MakeCuttable(const std::string& name, std::shared_ptr<Mesh> mesh,
                              engine::Transform* parent = nullptr) {
        GameObject* go = scene().CreateGameObject(name, parent);
        go->AddComponent<engine::MeshFilter>()->mesh = std::move(mesh);
        go->AddComponent<engine::MeshRenderer>();
        go->AddComponent<engine::MeshCollider>();
        return go->AddComponent<SplitObject>();
    }

    static const Mesh& MeshOf(const Ref<SplitObject>& piece) {
        return *piece->GetComponent<engine::MeshFilter>()->mesh;
    }

    // Cuts a started 2x2x2 cube by the plane y = h.
    std::vector<Ref<SplitObject>> CutCubeAt(float h, bool fill,
                                            const engine::Rect& uvRange = {0, 0, 1, 1}) {
        SplitObject* cube = MakeCuttable("Cube", CubeOfSizeTwo());
        cube->fill = fill;
        cube->uvRange = uvRange;
        Frames(1);
        source_ = cube->GetComponent<engine::MeshFilter>()->mesh;
        original_ = cube->gameObject();
        return cube->Split(Plane(Vector3::Up(), -h));
    }

    // The source vertices on one side of y = h, in their order.
    std::vector<Vector3> SourceSide(float h, bool positive) const {
        std::vector<Vector3> out;
        for (const Vector3& v : source_->vertices)
            if ((v.y - h >= 0) == positive) out.push_back(v);
        return out;
    }

    engine::Runtime runtime_;
    std::shared_ptr<Mesh> source_;
    Ref<GameObject> original_;
};

// ---- A horizontal cut through the 2x2x2 cube, with the cut faces closed ----

class HorizontalCutTest : public SplitObjectTest, public ::testing::WithParamInterface<float> {};

TEST_P(HorizontalCutTest, HalvesKeepTheirSidesAndCloseWithAnOutwardCap) {
    const float h = GetParam();
    // Cap UVs go into a rectangle away from the default, so the mapping shows.
    const engine::Rect uvRange(0.5f, 0.25f, 0.5f, 0.5f);
    LogCapture log;
    std::vector<Ref<SplitObject>> pieces = CutCubeAt(h, true, uvRange);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(original_) << "the original stays readable to the end of the frame";
    Frames(1);
    EXPECT_FALSE(original_);
    ASSERT_TRUE(pieces[0] && pieces[1]);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    // Each half: its 12 source vertices (the bottom or top face and the side corners), then 4 side
    // faces x 3 cut points (the 4 copies per face merge to 3: the diagonal's point is shared), so
    // 24 vertices; 2 whole face triangles + 4 faces x 3 split parts = 14 triangles. The cap adds
    // 8 points (4 cube edges + 4 face diagonals) fanned into 6 triangles.
    struct Side {
        bool positive;
        float capNormalY;
        float tangentW;
        double volume;
    };
    const Side sides[2] = {{false, 1.0f, 1.0f, 4.0 * (1 + h)}, {true, -1.0f, -1.0f, 4.0 * (1 - h)}};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(sides[p].positive ? "positive half" : "negative half");
        const Mesh& mesh = MeshOf(pieces[p]);
        ASSERT_EQ(mesh.vertices.size(), 32u);
        ASSERT_EQ(mesh.triangles.size(), 20u * 3);
        ASSERT_EQ(mesh.Validate(), "");

        const std::vector<Vector3> originals = SourceSide(h, sides[p].positive);
        ASSERT_EQ(originals.size(), 12u);
        for (size_t i = 0; i < originals.size(); ++i) {
            ExpectNear(mesh.vertices[i], originals[i], 0);
            EXPECT_EQ(mesh.vertices[i].y - h >= 0, sides[p].positive) << i;
        }
        for (size_t i = originals.size(); i < mesh.vertices.size(); ++i)
            EXPECT_NEAR(mesh.vertices[i].y, h, kTol) << "cut vertex " << i;

        EXPECT_NEAR(SignedVolume(mesh), sides[p].volume, 1e-5);
        EXPECT_EQ(UnpairedEdges(mesh), 0);

        // The cap: the last 8 vertices and 6 triangles, a fan from its first point.
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(mesh.triangles[(14 + k) * 3], 24);
            const int b = mesh.triangles[(14 + k) * 3 + 1], c = mesh.triangles[(14 + k) * 3 + 2];
            if (sides[p].positive) {
                EXPECT_EQ(std::tie(b, c), std::make_tuple(24 + k + 2, 24 + k + 1));
            } else {
                EXPECT_EQ(std::tie(b, c), std::make_tuple(24 + k + 1, 24 + k + 2));
            }
        }
        const std::vector<Vector3> expectedCap = {{1, h, 1}, {1, h, -1},  {-1, h, -1}, {-1, h, 1},
                                                  {h, h, 1}, {-h, h, -1}, {1, h, -h},  {-1, h, h}};
        std::vector<bool> found(expectedCap.size(), false);
        for (int i = 24; i < 32; ++i) {
            const Vector3& v = mesh.vertices[i];
            for (size_t e = 0; e < expectedCap.size(); ++e)
                if ((v - expectedCap[e]).SqrMagnitude() < kTol * kTol) found[e] = true;
            // Consecutive loop points lie on one side face of the cube.
            const Vector3& next = mesh.vertices[i == 31 ? 24 : i + 1];
            const bool shareFace = (std::fabs(std::fabs(v.x) - 1) < kTol && v.x == next.x) ||
                                   (std::fabs(std::fabs(v.z) - 1) < kTol && v.z == next.z);
            EXPECT_TRUE(shareFace) << v << " then " << next;

            ExpectNear(mesh.normals[i], {0, sides[p].capNormalY, 0});
            // The tangent of a face turned to +-y: (0, 0, 1), its handedness flipped on the top.
            EXPECT_NEAR(mesh.tangents[i].x, 0, kTol);
            EXPECT_NEAR(mesh.tangents[i].y, 0, kTol);
            EXPECT_NEAR(mesh.tangents[i].z, 1, kTol);
            EXPECT_EQ(mesh.tangents[i].w, sides[p].tangentW);
            // Box UVs: (x, z) across the 2x2x2 box, placed in the rectangle.
            EXPECT_NEAR(mesh.uv[i].x, 0.5f + 0.5f * (v.x + 1) / 2, kTol) << v;
            EXPECT_NEAR(mesh.uv[i].y, 0.25f + 0.5f * (v.z + 1) / 2, kTol) << v;
        }
        for (size_t e = 0; e < expectedCap.size(); ++e)
            EXPECT_TRUE(found[e]) << "cap point " << expectedCap[e];

        // The collider hits the same mesh, and the copy stands where the original stood.
        EXPECT_EQ(pieces[p]->GetComponent<engine::MeshCollider>()->mesh(), &mesh);
        EXPECT_EQ(pieces[p]->transform()->position(), Vector3::Zero());
        EXPECT_TRUE(pieces[p]->fill);
        EXPECT_EQ(pieces[p]->uvRange, uvRange);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, HorizontalCutTest, ::testing::Values(-0.5f, 0.0f, 0.3f, 0.9f));

// ---- The same cuts with the cut faces left open ----

class OpenCutTest : public SplitObjectTest, public ::testing::WithParamInterface<float> {};

TEST_P(OpenCutTest, HalvesAreOpenAndThePositiveHalfComesFirst) {
    const float h = GetParam();
    std::vector<Ref<SplitObject>> pieces = CutCubeAt(h, false);
    ASSERT_EQ(pieces.size(), 2u);
    Frames(1);
    EXPECT_FALSE(original_);
    for (int p = 0; p < 2; ++p) {
        const bool positive = p == 0;
        SCOPED_TRACE(positive ? "positive half" : "negative half");
        const Mesh& mesh = MeshOf(pieces[p]);
        EXPECT_EQ(mesh.vertices.size(), 24u);
        EXPECT_EQ(mesh.triangles.size(), 14u * 3);
        for (const Vector3& v : mesh.vertices) {
            if (positive) {
                EXPECT_GE(v.y, h - kTol);
            } else {
                EXPECT_LE(v.y, h + kTol);
            }
        }
        // The 8 directed edges along the cut (4 sides x 2 parts) have no partner.
        EXPECT_EQ(UnpairedEdges(mesh), 8);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, OpenCutTest, ::testing::Values(-0.5f, 0.0f, 0.3f, 0.9f));

TEST_F(SplitObjectTest, PiecesTakeRayHitsOnTheirCapsAtOnce) {
    std::vector<Ref<SplitObject>> pieces = CutCubeAt(0.0f, true);
    ASSERT_EQ(pieces.size(), 2u);
    // From inside the upper half, downwards: the upper cap is met from behind and passed; the
    // lower half's cap, facing up, is hit. The original has no face there.
    for (bool afterFrame : {false, true}) {
        SCOPED_TRACE(afterFrame ? "after the frame" : "in the frame of the cut");
        if (afterFrame) Frames(1);
        engine::RaycastHit hit;
        ASSERT_TRUE(
            engine::Physics::Raycast(engine::Ray({0.3f, 0.5f, 0.2f}, Vector3::Down()), hit));
        ASSERT_NE(hit.collider, nullptr);
        EXPECT_EQ(hit.collider->gameObject(), pieces[0]->gameObject());
        ExpectNear(hit.point, {0.3f, 0, 0.2f});
        ExpectNear(hit.normal, Vector3::Up());
    }
}

// ---- A turned, unevenly scaled object, at the root and under a scaled parent ----

struct PoseCase {
    const char* label;
    bool underParent;
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

std::ostream& operator<<(std::ostream& out, const PoseCase& c) {
    return out << c.label;
}

class PosedCutTest : public SplitObjectTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(PosedCutTest, CutPointsLieOnTheWorldPlaneAndOriginalsKeepTheirWorldSide) {
    const PoseCase& pose = GetParam();
    engine::Transform* parent = nullptr;
    if (pose.underParent) {
        GameObject* holder = scene().CreateGameObject("Holder");
        holder->transform()->SetPosition({-0.3f, 0.6f, 0.1f});
        holder->transform()->SetEulerAngles({0, 0, 25});
        holder->transform()->SetLocalScale({1.5f, 0.7f, 1});
        parent = holder->transform();
    }
    SplitObject* object = MakeCuttable("Posed", CubeOfSizeTwo(), parent);
    engine::Transform* t = object->transform();
    t->SetLocalPosition(pose.position);
    t->SetLocalEulerAngles(pose.euler);
    t->SetLocalScale(pose.scale);
    Frames(1);
    const engine::Matrix4x4 toWorld = t->localToWorldMatrix();
    // A slanted world plane through a point near the object's centre.
    const Vector3 n = Vector3(0.3f, 1, -0.2f).Normalized();
    const Plane plane(n, t->position() + Vector3(0.05f, 0.1f, 0));
    const auto worldSide = [&](const Vector3& local) {
        return Vector3::Dot(n, toWorld.MultiplyPoint3x4(local)) + plane.distance;
    };
    std::vector<Vector3> sourceSide[2];  // [0] negative, [1] positive
    const auto cube = CubeOfSizeTwo();
    for (const Vector3& v : cube->vertices) sourceSide[worldSide(v) >= 0].push_back(v);
    ASSERT_FALSE(sourceSide[0].empty());
    ASSERT_FALSE(sourceSide[1].empty());

    std::vector<Ref<SplitObject>> pieces = object->Split(plane);
    ASSERT_EQ(pieces.size(), 2u);
    Frames(1);
    for (int p = 0; p < 2; ++p) {
        const bool positive = p == 1;
        SCOPED_TRACE(positive ? "positive half" : "negative half");
        ASSERT_TRUE(pieces[p]);
        engine::Transform* pt = pieces[p]->transform();
        EXPECT_EQ(pt->parent(), parent);
        const engine::Matrix4x4 pieceToWorld = pt->localToWorldMatrix();
        for (int k = 0; k < 16; ++k) EXPECT_NEAR(pieceToWorld.m[k], toWorld.m[k], kTol);

        const Mesh& mesh = MeshOf(pieces[p]);
        const std::vector<Vector3>& originals = sourceSide[positive];
        ASSERT_GT(mesh.vertices.size(), originals.size());
        for (size_t i = 0; i < originals.size(); ++i) {
            ExpectNear(mesh.vertices[i], originals[i], 0);
            EXPECT_EQ(worldSide(mesh.vertices[i]) >= 0, positive) << i;
        }
        for (size_t i = originals.size(); i < mesh.vertices.size(); ++i)
            EXPECT_NEAR(worldSide(mesh.vertices[i]), 0, 1e-4f) << "cut vertex " << i;
        EXPECT_EQ(UnpairedEdges(mesh), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Poses, PosedCutTest,
    ::testing::Values(PoseCase{"Root", false, {0.4f, -0.3f, 0.2f}, {30, 45, 10}, {1, 2, 0.5f}},
                      PoseCase{"Child", true, {0.2f, 0.1f, 0}, {10, 60, 0}, {0.8f, 1.2f, 2}}),
    [](const ::testing::TestParamInfo<PoseCase>& info) { return info.param.label; });

// ---- A plane through the top face ----

TEST_F(SplitObjectTest, PlaneThroughTheTopFaceLeavesNoZeroLengthSegment) {
    LogCapture log;
    // The top face's vertices lie on the plane and count as positive. The side faces' split parts
    // put the whole sides into the negative half; the cap closes it along the top edges.
    std::vector<Ref<SplitObject>> pieces = CutCubeAt(1.0f, true);
    ASSERT_EQ(pieces.size(), 2u);
    Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    // Negative half: 12 source vertices, then per side face the cut copies of its two top
    // corners (four copies: three of one corner, one of the other; the merge pass joins the first
    // two of the three only, as each merge skips the vertex that slides into its slot), so
    // 12 + 4 x 3 = 24; then the 4-point cap along the top edges. Triangles: 2 bottom, 4 x 3 side
    // parts (one of them flat), 2 cap.
    const Mesh& below = MeshOf(pieces[0]);
    ASSERT_EQ(below.vertices.size(), 28u);
    EXPECT_EQ(below.triangles.size(), 16u * 3);
    EXPECT_NEAR(SignedVolume(below), 8.0, 1e-5);
    EXPECT_EQ(UnpairedEdges(below), 0);
    for (size_t i = 24; i < below.vertices.size(); ++i) {
        EXPECT_NEAR(std::fabs(below.vertices[i].x), 1, kTol);
        EXPECT_NEAR(below.vertices[i].y, 1, kTol);
        EXPECT_NEAR(std::fabs(below.vertices[i].z), 1, kTol);
        ExpectNear(below.normals[i], Vector3::Up());
        for (size_t k = 24; k < i; ++k)
            EXPECT_GT((below.vertices[i] - below.vertices[k]).Magnitude(), 1.0f);
    }

    // Positive half: only the flat top face and the reversed cap under it: no volume.
    // 12 source vertices (the cut copies merge into them but one per face, as above), 4 cap.
    const Mesh& above = MeshOf(pieces[1]);
    EXPECT_EQ(above.vertices.size(), 20u);
    EXPECT_EQ(above.triangles.size(), 16u * 3);
    EXPECT_NEAR(SignedVolume(above), 0.0, 1e-5);
    for (const Vector3& v : above.vertices) EXPECT_NEAR(v.y, 1, kTol);
}

// ---- A plane that misses ----

struct MissCase {
    const char* label;
    float h;
    int wholePiece;  // index of the piece that gets the whole cube
};

std::ostream& operator<<(std::ostream& out, const MissCase& c) {
    return out << c.label;
}

class MissTest : public SplitObjectTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(MissTest, OnePieceGetsTheWholeMeshTheOtherNothing) {
    const MissCase& c = GetParam();
    std::vector<Ref<SplitObject>> pieces = CutCubeAt(c.h, true);
    ASSERT_EQ(pieces.size(), 2u);
    Frames(1);
    EXPECT_FALSE(original_);
    const Mesh& whole = MeshOf(pieces[c.wholePiece]);
    const Mesh& empty = MeshOf(pieces[1 - c.wholePiece]);
    EXPECT_TRUE(empty.vertices.empty());
    EXPECT_TRUE(empty.triangles.empty());
    ASSERT_EQ(whole.vertices.size(), 24u);
    EXPECT_EQ(whole.triangles, source_->triangles);
    for (size_t i = 0; i < whole.vertices.size(); ++i)
        ExpectNear(whole.vertices[i], source_->vertices[i], 0);
    EXPECT_NEAR(SignedVolume(whole), 8.0, 1e-5);
    EXPECT_EQ(scene().FindObjectsOfType<SplitObject>().size(), 2u);
}

// Without cut segments there is no cap: the positive half comes first.
INSTANTIATE_TEST_SUITE_P(Planes, MissTest,
                         ::testing::Values(MissCase{"Above", 5.0f, 1}, MissCase{"Below", -5.0f, 0}),
                         [](const ::testing::TestParamInfo<MissCase>& info) {
                             return info.param.label;
                         });

// ---- One triangle split by hand ----

TEST_F(SplitObjectTest, SplitTriangleInterpolatesTheCutVerticesAttributes) {
    SplitObject* object = MakeCuttable("Triangle", CubeOfSizeTwo());
    // A (up) above y = 0, B and C below: the plane meets A-B at a quarter, A-C at a half.
    auto source = std::make_shared<MeshInfo>();
    source->Add({0, 1, 0}, {0, 0}, {0, 0, 1}, {1, 0, 0, 1});        // A
    source->Add({-1, -3, 0}, {1, 0.8f}, {1, 0, 0}, {0, 1, 0, -1});  // B
    source->Add({2, -1, 0}, {0.4f, 1}, {0, 1, 0}, {0, 0, 1, -1});   // C
    source->triangles = {0, 1, 2};
    object->SetMeshInfo(source);

    MeshInfo top, bottom;
    top.Add(source->vertices[0], source->uvs[0], source->normals[0], source->tangents[0]);
    for (int i : {1, 2})
        bottom.Add(source->vertices[i], source->uvs[i], source->normals[i], source->tangents[i]);
    Vector3 pos0, pos1;
    LogCapture log;
    object->SplitTriangle(top, bottom, Vector3::Zero(), Vector3::Up(), {0, 0, 1}, 0, 1, 2, pos0,
                          pos1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // On A-B at t = 1/4: position (-1/4, 0, 0); uv (1/4, 0.2); normal (1/4, 0, 3/4) over its
    // length sqrt(0.625); tangent (3/4, 1/4, 0, 1/2) over its 4-component length sqrt(0.875),
    // w taken from B. On A-C at t = 1/2: (1, 0, 0); uv (0.2, 0.5); normal (0, 1, 1) / sqrt(2);
    // tangent (1/2, 0, 1/2, 0) over sqrt(0.5), w from C.
    const float n0 = std::sqrt(0.625f), t0 = std::sqrt(0.875f), r = std::sqrt(0.5f);
    struct Cut {
        Vector3 position;
        Vector2 uv;
        Vector3 normal;
        Vector4 tangent;
    };
    const Cut cuts[2] = {{{-0.25f, 0, 0},
                          {0.25f, 0.2f},
                          {0.25f / n0, 0, 0.75f / n0},
                          {0.75f / t0, 0.25f / t0, 0, -1}},
                         {{1, 0, 0}, {0.2f, 0.5f}, {0, r, r}, {r, 0, r, -1}}};
    ExpectNear(pos0, cuts[0].position);
    ExpectNear(pos1, cuts[1].position);

    // The top keeps A's triangle with the two cut points; the bottom the quad B C cut1 cut0.
    ASSERT_EQ(top.vertexCount(), 3);
    ASSERT_EQ(bottom.vertexCount(), 4);
    EXPECT_EQ(top.triangles, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(bottom.triangles, (std::vector<int>{0, 1, 3, 0, 3, 2}));
    for (const MeshInfo* part : {&top, &bottom}) {
        SCOPED_TRACE(part == &top ? "top" : "bottom");
        const int first = part->vertexCount() - 2;
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k == 0 ? "cut on A-B" : "cut on A-C");
            const int i = first + k;
            ExpectNear(part->vertices[i], cuts[k].position);
            EXPECT_NEAR(part->uvs[i].x, cuts[k].uv.x, kTol);
            EXPECT_NEAR(part->uvs[i].y, cuts[k].uv.y, kTol);
            ExpectNear(part->normals[i], cuts[k].normal);
            ExpectNear(part->tangents[i].xyz(), cuts[k].tangent.xyz());
            EXPECT_EQ(part->tangents[i].w, cuts[k].tangent.w);
        }
    }
}

// ---- Chaining cut segments into a loop ----

class ChainTest : public SplitObjectTest, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(ChainTest, SegmentsInAnyOrderAndDirectionFormTheLoopFromTheFirstSegment) {
    SplitObject* object = MakeCuttable("Square", CubeOfSizeTwo());
    Frames(1);
    // The square A B C D in the plane y = 0; the case lists point indices, two per segment.
    const Vector3 corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    std::vector<Vector3> edges;
    for (int i : GetParam()) edges.push_back(corners[i]);
    LogCapture log;
    const MeshInfo cap = object->FastFillCutEdges(edges, Vector3::Up());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    ASSERT_EQ(cap.vertexCount(), 4);
    for (int i = 0; i < 4; ++i) ExpectNear(cap.vertices[i], corners[i], 0);
    EXPECT_EQ(cap.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    for (int i = 0; i < 4; ++i) ExpectNear(cap.normals[i], Vector3::Up());
}

INSTANTIATE_TEST_SUITE_P(Orders, ChainTest,
                         ::testing::Values(std::vector<int>{0, 1, 1, 2, 2, 3, 3, 0},
                                           std::vector<int>{0, 1, 2, 3, 3, 0, 1, 2},
                                           std::vector<int>{0, 1, 3, 2, 0, 3, 2, 1},
                                           std::vector<int>{0, 1, 2, 1, 3, 0, 3, 2},
                                           std::vector<int>{0, 1, 0, 3, 2, 1, 2, 3}));

TEST_F(SplitObjectTest, ChainingTakesTheFirstSegmentThatContinuesTheChain) {
    SplitObject* object = MakeCuttable("Pinched", CubeOfSizeTwo());
    Frames(1);
    // A loop pinched at O: P2 O Q1 Q2 O P1 (back to P2). After the first segment P2-O, both the
    // segment O-Q1 and O-P1 continue it; the one with Q1 comes first in the list, so it is taken,
    // and the one with P1 waits until the chain is back at O. Each way round the first match
    // (O first or O second) is followed by a later match the other way round.
    const Vector3 o(0, 0, 0), p1(-1, 0, 0), p2(-1, 0, -1), q1(1, 0, 0), q2(1, 0, 1);
    const std::vector<Vector3> inputs[] = {{p2, o, q1, q2, o, q1, p1, o, q2, o, p1, p2},
                                           {p2, o, q1, q2, q1, o, o, p1, q2, o, p1, p2}};
    const std::vector<Vector3> loop = {p2, o, q1, q2, o, p1};
    for (const std::vector<Vector3>& edges : inputs) {
        SCOPED_TRACE(edges[4] == o ? "first match O-Q1" : "first match Q1-O");
        LogCapture log;
        const MeshInfo cap = object->FastFillCutEdges(edges, Vector3::Up());
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        ASSERT_EQ(cap.vertexCount(), static_cast<int>(loop.size()));
        for (size_t i = 0; i < loop.size(); ++i) ExpectNear(cap.vertices[i], loop[i], 0);
        EXPECT_EQ(cap.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5}));
    }
}

TEST_F(SplitObjectTest, CapFromFewerThanThreePointsIsAnErrorAndEmpty) {
    SplitObject* object = MakeCuttable("Few", CubeOfSizeTwo());
    Frames(1);
    for (const std::vector<Vector3>& edges :
         {std::vector<Vector3>{}, std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}}) {
        LogCapture log;
        const MeshInfo cap = object->FastFillCutEdges(edges, Vector3::Up());
        EXPECT_EQ(cap.vertexCount(), 0);
        EXPECT_TRUE(cap.triangles.empty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "fewer than 3 cut points"));
    }
}

// ---- Cutting a half again ----

TEST_F(SplitObjectTest, CuttingAHalfAgainMapsTheNewCapByTheFirstMeshBox) {
    std::vector<Ref<SplitObject>> first = CutCubeAt(0.0f, true);
    ASSERT_EQ(first.size(), 2u);
    Frames(1);
    // The lower half spans y -1..0, but keeps the 2x2x2 box of the cube it came from.
    const Ref<SplitObject>& lower = first[0];
    ASSERT_TRUE(lower && lower->meshInfo());
    ExpectNear(MeshOf(lower).bounds().center, {0, -0.5f, 0});
    ExpectNear(lower->meshInfo()->boundsCenter, Vector3::Zero());
    ExpectNear(lower->meshInfo()->boundsSize, {2, 2, 2});

    std::vector<Ref<SplitObject>> second = lower->Split(Plane(Vector3::Right(), -0.3f));
    ASSERT_EQ(second.size(), 2u);
    Frames(1);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p == 0 ? "negative piece" : "positive piece");
        ASSERT_TRUE(second[p] && second[p]->meshInfo());
        ExpectNear(second[p]->meshInfo()->boundsSize, {2, 2, 2});
        const Mesh& mesh = MeshOf(second[p]);
        // The new cap: on x = 0.3, facing out of its piece; UVs (z, y) in the first mesh's box.
        const float capNormalX = p == 0 ? 1.0f : -1.0f;
        int capPoints = 0;
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const Vector3& v = mesh.vertices[i];
            if (std::fabs(v.x - 0.3f) > kTol ||
                (mesh.normals[i] - Vector3(capNormalX, 0, 0)).SqrMagnitude() > kTol)
                continue;
            ++capPoints;
            EXPECT_NEAR(mesh.uv[i].x, (v.z + 1) / 2, kTol) << v;
            EXPECT_NEAR(mesh.uv[i].y, (v.y + 1) / 2, kTol) << v;
        }
        // One point per crossed triangle: 2 of the bottom, 2 of the front side's lower parts
        // (x from -1 to 1, its diagonal's cut point at x = 0), 3 of the back side's (its diagonal
        // runs the other way), 3 of the old cap's fan (from its first point, (0, 0, 1)).
        EXPECT_EQ(capPoints, 10);
        EXPECT_EQ(UnpairedEdges(mesh), 0);
    }
    EXPECT_NEAR(SignedVolume(MeshOf(second[0])), 1.3 * 2 * 1, 1e-5);
    EXPECT_NEAR(SignedVolume(MeshOf(second[1])), 0.7 * 2 * 1, 1e-5);
}

// ---- Refusals ----

struct RefusedPlane {
    const char* label;
    Plane plane;
};

std::ostream& operator<<(std::ostream& out, const RefusedPlane& c) {
    return out << c.label;
}

class RefusedPlaneTest : public SplitObjectTest,
                         public ::testing::WithParamInterface<RefusedPlane> {};

TEST_P(RefusedPlaneTest, NothingIsMadeAndTheObjectStays) {
    SplitObject* cube = MakeCuttable("Cube", CubeOfSizeTwo());
    Frames(1);
    Ref<GameObject> original = cube->gameObject();
    const size_t objects = scene().ObjectCount();
    LogCapture log;
    EXPECT_TRUE(cube->Split(GetParam().plane).empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    Frames(2);
    EXPECT_TRUE(original);
    EXPECT_EQ(scene().ObjectCount(), objects);
    // Still whole and still cuttable.
    EXPECT_EQ(cube->Split(Plane(Vector3::Up(), 0.0f)).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Planes, RefusedPlaneTest,
    ::testing::Values(RefusedPlane{"NaNNormal", Plane(Vector3(kNaN, 1, 0), 0.0f)},
                      RefusedPlane{"NaNDistance", Plane(Vector3::Up(), kNaN)},
                      RefusedPlane{"InfiniteDistance", Plane(Vector3::Up(), kInf)},
                      RefusedPlane{"ZeroNormal", Plane(Vector3::Zero(), 0.0f)}),
    [](const ::testing::TestParamInfo<RefusedPlane>& info) { return info.param.label; });

TEST_F(SplitObjectTest, SecondCutInTheSameFrameIsRefused) {
    SplitObject* cube = MakeCuttable("Cube", CubeOfSizeTwo());
    Frames(1);
    ASSERT_EQ(cube->Split(Plane(Vector3::Up(), 0.0f)).size(), 2u);
    LogCapture log;
    EXPECT_TRUE(cube->Split(Plane(Vector3::Right(), 0.0f)).empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    Frames(1);
    EXPECT_EQ(scene().FindObjectsOfType<SplitObject>().size(), 2u);
}

TEST_F(SplitObjectTest, ObjectBeingDestroyedIsNotCut) {
    SplitObject* cube = MakeCuttable("Cube", CubeOfSizeTwo());
    Frames(1);
    scene().Destroy(cube->gameObject());
    LogCapture log;
    EXPECT_TRUE(cube->Split(Plane(Vector3::Up(), 0.0f)).empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    Frames(1);
    EXPECT_TRUE(scene().FindObjectsOfType<SplitObject>().empty());
}

TEST_F(SplitObjectTest, ObjectWithoutAMeshIsNotCut) {
    SplitObject* bare = MakeCuttable("Bare", nullptr);
    Frames(1);
    EXPECT_EQ(bare->meshInfo(), nullptr);
    LogCapture log;
    EXPECT_TRUE(bare->Split(Plane(Vector3::Up(), 0.0f)).empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(SplitObjectTest, ObjectWithoutAMeshFilterOrMeshColliderIsNotCut) {
    struct Case {
        const char* missing;
        bool filter, collider;
    };
    const Case cases[] = {{"MeshFilter", false, true}, {"MeshCollider", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        const std::string name = std::string("No") + c.missing;
        GameObject* go = scene().CreateGameObject(name);
        auto mesh = CubeOfSizeTwo();
        if (c.filter) go->AddComponent<engine::MeshFilter>()->mesh = mesh;
        go->AddComponent<engine::MeshRenderer>();
        if (c.collider) go->AddComponent<engine::MeshCollider>()->sharedMesh = mesh;
        auto* object = go->AddComponent<SplitObject>();
        // A mesh copy of its own, so only the missing component stands in the way.
        object->SetMeshInfo(std::make_shared<MeshInfo>(*mesh));
        Frames(1);
        Ref<GameObject> original = go;
        const size_t objects = scene().ObjectCount();
        LogCapture log;
        EXPECT_TRUE(object->Split(Plane(Vector3::Up(), 0.0f)).empty());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, name));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("no ") + c.missing));
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        Frames(1);
        EXPECT_TRUE(original);
        EXPECT_EQ(scene().ObjectCount(), objects);
        if (c.filter) EXPECT_EQ(go->GetComponent<engine::MeshFilter>()->mesh, mesh);
        if (c.collider) EXPECT_EQ(go->GetComponent<engine::MeshCollider>()->sharedMesh, mesh);
        scene().Destroy(go);
        Frames(1);
    }
}

TEST_F(SplitObjectTest, ObjectCutInTheFrameItWasMadeIsCut) {
    SplitObject* cube = MakeCuttable("Fresh", CubeOfSizeTwo());
    Ref<GameObject> original = cube->gameObject();
    EXPECT_EQ(cube->meshInfo(), nullptr) << "no frame has run: Start has not made the copy";
    LogCapture log;
    std::vector<Ref<SplitObject>> pieces = cube->Split(Plane(Vector3::Up(), 0.0f));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    Frames(1);
    EXPECT_FALSE(original);
    EXPECT_EQ(scene().FindObjectsOfType<SplitObject>().size(), 2u);
    // The halves of the cut at y = 0, closed: 4 units each.
    for (int p = 0; p < 2; ++p) {
        ASSERT_TRUE(pieces[p]);
        EXPECT_EQ(UnpairedEdges(MeshOf(pieces[p])), 0);
        EXPECT_NEAR(SignedVolume(MeshOf(pieces[p])), 4.0, 1e-5);
    }
}

TEST_F(SplitObjectTest, UpdateMeshWithoutACollidingMeshLogsAndChangesNothing) {
    GameObject* go = scene().CreateGameObject("NoCollider");
    auto mesh = CubeOfSizeTwo();
    go->AddComponent<engine::MeshFilter>()->mesh = mesh;
    auto* object = go->AddComponent<SplitObject>();
    Frames(1);
    const MeshInfo half(*Mesh::Quad());
    LogCapture log;
    object->UpdateMesh({&half});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MeshCollider"));
    EXPECT_EQ(go->GetComponent<engine::MeshFilter>()->mesh, mesh);
    ASSERT_TRUE(object->meshInfo());
    EXPECT_EQ(object->meshInfo()->vertexCount(), 24);
}

}  // namespace
}  // namespace meshsplit
