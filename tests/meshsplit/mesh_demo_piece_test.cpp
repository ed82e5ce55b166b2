#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/quaternion.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "meshsplit/mesh_demo_piece.h"
#include "meshsplit/meshsplit_components.h"
#include "meshsplit/split_object.h"
#include "tests/meshsplit/vector_checks.h"

namespace {

using engine::GameObject;
using engine::Mesh;
using engine::MeshFilter;
using engine::Vector3;
using meshsplit::MeshDemoPiece;
using meshsplit::SplitObject;

using meshsplit::test::ExpectNear;

constexpr float kTol = meshsplit::test::kVectorTol;

class MeshDemoPieceTest : public ::testing::Test {
protected:
    void SetUp() override {
        meshsplit::RegisterMeshSplitComponents();
        runtime_.scene().MakeCurrent();
    }
    engine::Scene& scene() { return runtime_.scene(); }

    // One demo shape as the scene file writes it; `meshField` is the MeshFilter's fields.
    GameObject* Place(const std::string& shape, const std::string& meshField = "") {
        std::string error;
        const auto tpl = engine::Template::Parse("piece", R"({"name": "Piece", "components": [
            {"type": "MeshFilter")" + meshField + R"(},
            {"type": "MeshRenderer"}, {"type": "MeshCollider"},
            {"type": "SplitObject", "uvRange": [0.55, 0.05, 0.4, 0.9]},
            {"type": "MeshDemoPiece", "shape": ")" + shape + R"(",
             "skinUv": [0.1, 0.2, 0.4, 0.5], "spread": 0.5, "spreadSeconds": 0.3}]})",
                                                 &error);
        EXPECT_TRUE(tpl) << error;
        if (!tpl) return nullptr;
        engine::Ref<GameObject> go = scene().Instantiate(*tpl, nullptr, &error);
        EXPECT_TRUE(go) << error;
        return go.get();
    }

    // A piece that held a whole unit cube in Awake and was then handed the cube moved +0.5 along
    // local x, as a cut hands a copy its half; at (1, 2, 3), turned 90 degrees about y, scaled.
    MeshDemoPiece* PlaceShiftedHalf(float spread, float spreadSeconds) {
        GameObject* go = scene().CreateGameObject("Half");
        go->transform()->SetPosition({1, 2, 3});
        go->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        go->transform()->SetLocalScale({2, 3, 4});
        auto* filter = go->AddComponent<MeshFilter>();
        filter->mesh = std::make_shared<Mesh>(*Mesh::Cube());
        auto* split = go->AddComponent<SplitObject>();
        auto* piece = go->AddComponent<MeshDemoPiece>();
        piece->spread = spread;
        piece->spreadSeconds = spreadSeconds;
        auto shifted = std::make_shared<Mesh>(*Mesh::Cube());
        for (Vector3& v : shifted->vertices) v.x += 0.5f;
        shifted->RecalculateBounds();
        filter->mesh = shifted;
        auto first = std::make_shared<meshsplit::MeshInfo>();
        first->boundsSize = {1, 1, 1};
        split->SetMeshInfo(first);
        return piece;
    }

    engine::Runtime runtime_;
};

class MeshDemoPieceShapeTest : public MeshDemoPieceTest,
                               public ::testing::WithParamInterface<const char*> {};

// Each shape is built with every uv moved into the skin rectangle (x 0.1..0.5, y 0.2..0.7), and the
// shape other objects resolve by the same name keeps its own uvs.
TEST_P(MeshDemoPieceShapeTest, BuildsTheShapeWithItsUvsInTheSkinRectangle) {
    GameObject* go = Place(GetParam());
    ASSERT_NE(go, nullptr);
    const std::shared_ptr<Mesh> built = go->GetComponent<MeshFilter>()->mesh;
    ASSERT_NE(built, nullptr);
    const std::shared_ptr<Mesh> plain = Mesh::Resolve(GetParam());
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(built, plain);
    EXPECT_EQ(built->Validate(), "");
    ASSERT_EQ(built->vertices.size(), plain->vertices.size());
    ASSERT_EQ(built->uv.size(), plain->uv.size());
    EXPECT_EQ(built->triangles, plain->triangles);
    for (size_t i = 0; i < built->uv.size(); ++i) {
        EXPECT_NEAR(built->uv[i].x, 0.1f + 0.4f * plain->uv[i].x, kTol) << i;
        EXPECT_NEAR(built->uv[i].y, 0.2f + 0.5f * plain->uv[i].y, kTol) << i;
    }
    // A fresh resolve still has the primitive's own layout.
    const std::shared_ptr<Mesh> again = Mesh::Resolve(GetParam());
    ASSERT_NE(again, nullptr);
    for (size_t i = 0; i < again->uv.size(); ++i) {
        EXPECT_NEAR(again->uv[i].x, plain->uv[i].x, kTol) << i;
        EXPECT_NEAR(again->uv[i].y, plain->uv[i].y, kTol) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshDemoPieceShapeTest,
                         ::testing::Values("Cube", "Cylinder", "Sphere"));

// A copy of a cut piece arrives with the piece's mesh and keeps it: it is not rebuilt whole.
TEST_F(MeshDemoPieceTest, CopyKeepsTheMeshItWasClonedWith) {
    GameObject* go = Place("Sphere");
    ASSERT_NE(go, nullptr);
    auto half = std::make_shared<Mesh>(*Mesh::Cube());
    half->name.clear();
    half->vertices.resize(12);
    half->uv.resize(12);
    half->normals.resize(12);
    half->tangents.resize(12);
    half->triangles.resize(18);
    go->GetComponent<MeshFilter>()->mesh = half;
    engine::Ref<GameObject> copy = scene().Instantiate(*go);
    ASSERT_TRUE(copy);
    const std::shared_ptr<Mesh>& copied = copy->GetComponent<MeshFilter>()->mesh;
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->vertices.size(), 12u);
    EXPECT_EQ(copied->triangles.size(), 18u);
    EXPECT_EQ(copy->GetComponent<MeshDemoPiece>()->shape, "Sphere");
}

// A mesh the scene names itself, and a shape nobody knows, are left alone (the unknown one named
// in an error); neither breaks the object.
TEST_F(MeshDemoPieceTest, LeavesAGivenMeshAndReportsAnUnknownShape) {
    GameObject* given = Place("Sphere", R"(, "mesh": "Quad")");
    ASSERT_NE(given, nullptr);
    ASSERT_NE(given->GetComponent<MeshFilter>()->mesh, nullptr);
    EXPECT_EQ(given->GetComponent<MeshFilter>()->mesh->vertices.size(), 4u);

    engine::LogCapture log;
    GameObject* unknown = Place("Teapot");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->GetComponent<MeshFilter>()->mesh, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Teapot"));
    runtime_.RunFrames(3, 1.0f / 60);
    EXPECT_TRUE(unknown->transform()->position() == Vector3::Zero());
}

// A piece whose mesh lies off the centre of the mesh it held in Awake (+0.5 x in local space, as a
// cut hands a copy its half after Awake) eases `spread` away along that offset in world space:
// turned 90 degrees about y and scaled, local +x is world -z. Its half is as wide along the offset
// as half the first mesh, so it moves the full spread. It has moved part of the way mid-way, all of
// it at the end, and then stays.
TEST_F(MeshDemoPieceTest, PieceOffItsParentCentreEasesAwayAlongItsOffset) {
    MeshDemoPiece* piece = PlaceShiftedHalf(0.5f, 0.3f);
    GameObject* go = piece->gameObject();
    const Vector3 end(1, 2, 3 - 0.5f);

    runtime_.RunFrames(1, 0.1f);
    EXPECT_TRUE(piece->moving());
    const Vector3 midway = go->transform()->position();
    EXPECT_NEAR(midway.x, 1, kTol);
    EXPECT_NEAR(midway.y, 2, kTol);
    EXPECT_LT(midway.z, 3 - 0.01f);
    EXPECT_GT(midway.z, end.z + 0.01f);

    runtime_.RunFrames(4, 0.1f);
    EXPECT_FALSE(piece->moving());
    ExpectNear(go->transform()->position(), end);
    runtime_.RunFrames(5, 0.1f);
    ExpectNear(go->transform()->position(), end);
}

// A cube cut through the middle, then its upper half cut again through its own middle by a
// parallel plane: each cut opens. The halves move the full spread (0.5) down and up; the upper
// half's two quarters, a quarter of the first mesh wide along the normal, move half of it (0.25)
// apart from where their half rested, so the stack stays near the shape.
TEST_F(MeshDemoPieceTest, ParallelCutsOfAPieceOpenByTheScaledSpread) {
    GameObject* go = Place("Cube");
    ASSERT_NE(go, nullptr);
    runtime_.RunFrames(1, 0.1f);
    const Vector3 up = Vector3::Up();
    const auto halves = go->GetComponent<SplitObject>()->Split(engine::Plane(up, 0.0f));
    ASSERT_EQ(halves.size(), 2u);
    runtime_.RunFrames(6, 0.1f);
    ASSERT_TRUE(halves[0] && halves[1]);
    // With fill the lower half comes first.
    ExpectNear(halves[0]->transform()->position(), {0, -0.5f, 0});
    ExpectNear(halves[1]->transform()->position(), {0, 0.5f, 0});

    // The upper half's mesh spans y 0..0.5 in local space, so world y 0.75 is its middle.
    const auto quarters = halves[1]->Split(engine::Plane(up, -0.75f));
    ASSERT_EQ(quarters.size(), 2u);
    runtime_.RunFrames(6, 0.1f);
    ASSERT_TRUE(quarters[0] && quarters[1]);
    EXPECT_FALSE(quarters[0]->GetComponent<MeshDemoPiece>()->moving());
    EXPECT_FALSE(quarters[1]->GetComponent<MeshDemoPiece>()->moving());
    const Vector3 low = quarters[0]->transform()->position();
    const Vector3 high = quarters[1]->transform()->position();
    ExpectNear(low, {0, 0.25f, 0});
    ExpectNear(high, {0, 0.75f, 0});
    EXPECT_GE(Vector3::Dot(high - low, up), 0.5f - kTol);
    // The untouched lower half stays where it rested.
    ExpectNear(halves[0]->transform()->position(), {0, -0.5f, 0});
}

// A cut along a diagonal of the cube leaves both halves the cube's whole box; they still part,
// each the full spread (0.5) along the plane's normal, by the centres of the volumes they close.
TEST_F(MeshDemoPieceTest, DiagonalCutHalvesPartAlongTheNormal) {
    GameObject* go = Place("Cube");
    ASSERT_NE(go, nullptr);
    runtime_.RunFrames(1, 0.1f);
    const Vector3 normal = Vector3(1, 1, 0).Normalized();
    const auto halves = go->GetComponent<SplitObject>()->Split(engine::Plane(normal, 0.0f));
    ASSERT_EQ(halves.size(), 2u);
    runtime_.RunFrames(6, 0.1f);
    ASSERT_TRUE(halves[0] && halves[1]);
    ExpectNear(halves[0]->transform()->position(), normal * -0.5f);
    ExpectNear(halves[1]->transform()->position(), normal * 0.5f);
}

// Bad move settings never make the position non-finite: a spread that is not finite or negative
// is no move, seconds that are not finite or negative move at once; each is warned about once,
// naming the object. Zero seconds is a plain instant move.
TEST_F(MeshDemoPieceTest, BadSpreadSettingsAreWarnedAndMadeSafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float spread, seconds;
        float moved;  // along world -z, after one 0.1 s frame
        bool warned;
    };
    const Case cases[] = {
        {nan, 0.3f, 0, true},   {inf, 0.3f, 0, true},    {-inf, 0.3f, 0, true},
        {-1, 0.3f, 0, true},    {0.5f, nan, 0.5f, true}, {0.5f, inf, 0.5f, true},
        {0.5f, -1, 0.5f, true}, {0.5f, 0, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "spread " << c.spread << " over " << c.seconds);
        engine::LogCapture log;
        MeshDemoPiece* piece = PlaceShiftedHalf(c.spread, c.seconds);
        GameObject* go = piece->gameObject();
        runtime_.RunFrames(1, 0.1f);
        ExpectNear(go->transform()->position(), {1, 2, 3 - c.moved});
        EXPECT_FALSE(piece->moving());
        runtime_.RunFrames(3, 0.1f);
        ExpectNear(go->transform()->position(), {1, 2, 3 - c.moved});
        int warnings = 0;
        for (const engine::LogRecord& record : log.Records())
            warnings += record.level == engine::LogLevel::Warning &&
                        record.message.find("'Half'") != std::string::npos;
        EXPECT_EQ(warnings, c.warned ? 1 : 0);
        scene().Destroy(go);
        runtime_.RunFrames(1, 0.1f);
    }
}

// A whole shape (no offset from the mesh it held in Awake) stays where it was placed.
TEST_F(MeshDemoPieceTest, WholeShapeStaysPut) {
    GameObject* go = Place("Cube");
    ASSERT_NE(go, nullptr);
    go->transform()->SetPosition({-2, 0, 1});
    auto* split = go->GetComponent<SplitObject>();
    auto first = std::make_shared<meshsplit::MeshInfo>(*go->GetComponent<MeshFilter>()->mesh);
    split->SetMeshInfo(first);
    runtime_.RunFrames(10, 0.1f);
    EXPECT_FALSE(go->GetComponent<MeshDemoPiece>()->moving());
    ExpectNear(go->transform()->position(), {-2, 0, 1});
}

}  // namespace
