#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "tests/engine/render/mesh_checks.h"

using namespace engine;

namespace {

struct PrimitiveCase {
    const char* name;
    std::shared_ptr<Mesh> (*make)();
    int vertexCount;
    int triangleCount;
    Vector3 size;
    // Enclosed volume of the faceted shape, worked out from its facets by hand.
    double volume;
    // The smooth shape's volume the facets approach.
    double smoothVolume;
};

void PrintTo(const PrimitiveCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr double kPi = std::numbers::pi;
// Cylinder: a 32-gon prism of circumradius 0.5 and height 2, area (n / 2) r^2 sin(2 pi / n).
const double kCylinderVolume = 2 * 16 * 0.25 * std::sin(2 * kPi / 32);
// Sphere: a band between rings of radius p_j, p_j+1 at heights y_j, y_j+1 adds, per segment,
// sin(2 pi / n) (p_j + p_j+1) (p_j y_j+1 - p_j+1 y_j) / 6; with p_j = r sin(pi j / m) and
// y_j = -r cos(pi j / m) the last factor is r^2 sin(pi / m), and the sum over the bands of the ring
// radii is 2 r cot(pi / 2m). For n = 24, m = 16, r = 0.5:
const double kSphereVolume =
    8 * std::sin(kPi / 12) * std::sin(kPi / 16) / std::tan(kPi / 32) * 0.125;

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, ListsFitAndBoundsAreTheShapes) {
    const PrimitiveCase& c = GetParam();
    const std::shared_ptr<Mesh> mesh = c.make();
    EXPECT_EQ(mesh->name, c.name);
    EXPECT_EQ(mesh->Validate(), "");
    ASSERT_EQ(mesh->vertices.size(), static_cast<size_t>(c.vertexCount));
    EXPECT_EQ(mesh->triangles.size(), static_cast<size_t>(c.triangleCount) * 3);
    EXPECT_EQ(mesh->uv.size(), mesh->vertices.size());
    EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
    EXPECT_EQ(mesh->tangents.size(), mesh->vertices.size());
    EXPECT_NEAR(mesh->bounds().center.x, 0, 1e-5);
    EXPECT_NEAR(mesh->bounds().center.y, 0, 1e-5);
    EXPECT_NEAR(mesh->bounds().center.z, 0, 1e-5);
    EXPECT_NEAR(mesh->bounds().size.x, c.size.x, 1e-5);
    EXPECT_NEAR(mesh->bounds().size.y, c.size.y, 1e-5);
    EXPECT_NEAR(mesh->bounds().size.z, c.size.z, 1e-5);
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Vector2& uv = mesh->uv[i];
        EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << "uv " << i;
        const Vector3& n = mesh->normals[i];
        const Vector4& t = mesh->tangents[i];
        EXPECT_NEAR(n.Magnitude(), 1, 1e-5) << "normal " << i;
        EXPECT_EQ(t.w, 1) << "tangent " << i;
        const Vector3 along(t.x, t.y, t.z);
        EXPECT_NEAR(along.Magnitude(), 1, 1e-5) << "tangent " << i;
        EXPECT_NEAR(Vector3::Dot(along, n), 0, 1e-5) << "tangent " << i;
    }
}

TEST_P(PrimitiveMeshTest, SurfaceIsClosedAndConsistentlyWound) {
    const std::shared_ptr<Mesh> mesh = GetParam().make();
    EXPECT_EQ(test::CollapsedTriangles(*mesh), 0);
    EXPECT_TRUE(test::IsClosed(*mesh));
}

TEST_P(PrimitiveMeshTest, FacesAndNormalsPointOutward) {
    const PrimitiveCase& c = GetParam();
    const std::shared_ptr<Mesh> mesh = c.make();
    EXPECT_NEAR(test::SignedVolume(*mesh), c.volume, 1e-5);
    // Vertices lie on the smooth surface, so the facets enclose a little less than it.
    EXPECT_LE(test::SignedVolume(*mesh), c.smoothVolume + 1e-6);
    EXPECT_GT(test::SignedVolume(*mesh), c.smoothVolume * 0.97);
    for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
        const int i[3] = {mesh->triangles[t], mesh->triangles[t + 1], mesh->triangles[t + 2]};
        const Vector3& a = mesh->vertices[i[0]];
        const Vector3& b = mesh->vertices[i[1]];
        const Vector3& cc = mesh->vertices[i[2]];
        const Vector3 face = Vector3::Cross(b - a, cc - a).Normalized();
        // Convex and centred on the origin: outward is away from the centre.
        EXPECT_GT(Vector3::Dot(face, (a + b + cc) / 3), 0) << "triangle " << t / 3;
        for (int k : i)
            EXPECT_GT(Vector3::Dot(face, mesh->normals[k]), 0.5f) << "triangle " << t / 3;
    }
}

TEST_P(PrimitiveMeshTest, TemplatesResolveItByName) {
    const PrimitiveCase& c = GetParam();
    const std::shared_ptr<Mesh> mesh = Mesh::Resolve(c.name);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name, c.name);
    EXPECT_EQ(mesh->vertices.size(), static_cast<size_t>(c.vertexCount));
}

// Cube: 6 faces of 4 vertices. Cylinder: two rings of 33 (the seam repeated) for the side, and per
// cap a centre and 32 rim vertices (66 + 66); 64 side and 2 x 32 cap triangles. Sphere: 17 rings
// of 25, 24 x 16 quads of which the 2 x 24 touching a pole are single triangles (768 - 48).
const double kCylinderSmooth = kPi * 0.25 * 2;
const double kSphereSmooth = 4.0 / 3 * kPi * 0.125;
const PrimitiveCase kShapes[] = {
    {"Cube", &Mesh::Cube, 24, 12, {1, 1, 1}, 1.0, 1.0},
    {"Cylinder", &Mesh::Cylinder, 132, 128, {1, 2, 1}, kCylinderVolume, kCylinderSmooth},
    {"Sphere", &Mesh::Sphere, 17 * 25, 720, {1, 1, 1}, kSphereVolume, kSphereSmooth},
};

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<PrimitiveCase>& info) {
                             return info.param.name;
                         });

}  // namespace
