/*
 * Builds the cube, quad, cylinder and sphere in code, computes bounds and normals, checks the
 * arrays for consistency and resolves meshes by name. Resolve goes through a shared name table
 * whose resolver asks the game's own resolver first and the shape builders second. Vertices, uvs,
 * normals and tangents are parallel arrays tied together by index. The bounds are a stored result,
 * so RecalculateBounds has to be called after vertices change.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/asset_names.h"

namespace engine {

namespace {
// Held apart from the name table, so the table's lambda sees the current resolver whenever it
// runs, even one set after the table was created.
Mesh::Resolver& UserResolver() {
    static Mesh::Resolver resolver;
    return resolver;
}

AssetNames<Mesh>& Names() {
    static AssetNames<Mesh> names = [] {
        AssetNames<Mesh> n("mesh");
        // The game's meshes first, then the built-in shapes.
        n.SetResolver([](const std::string& name) -> std::shared_ptr<Mesh> {
            // An empty std::function tests false. Since the game is asked first, its own mesh
            // named "Cube" takes the place of the built-in one.
            if (const Mesh::Resolver& user = UserResolver())
                if (auto found = user(name)) return found;
            if (name == "Cube") return Mesh::Cube();
            if (name == "Quad") return Mesh::Quad();
            if (name == "Cylinder") return Mesh::Cylinder();
            if (name == "Sphere") return Mesh::Sphere();
            return nullptr;
        });
        return n;
    }();
    return names;
}
}  // namespace

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the bounds of a mesh
    // that lies away from it.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    // Stored as centre and size: x from -1 to 3 gives centre 1 and size 4.
    bounds_ = {(lo + hi) * 0.5f, hi - lo};
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::Zero());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // The negative checks are needed besides the maximum: {-1, 0, 2} has a maximum of 2 and
        // would pass without them. A triangle with a bad index is skipped and the rest still
        // count.
        if (a < 0 || b < 0 || c < 0 || static_cast<size_t>(std::max({a, b, c})) >= vertices.size())
            continue;
        // Left unnormalised on purpose of weighting: its length is twice the triangle's area, so
        // larger faces pull a shared vertex's normal more.
        const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.Normalized();
}

// Returns the first problem found, or an empty string when the mesh is consistent. The uv, normal
// and tangent arrays may each be empty, but otherwise need one entry per vertex.
std::string Mesh::Validate() const {
    const size_t n = vertices.size();
    if (!uv.empty() && uv.size() != n) return "uv count differs from the vertex count";
    if (!normals.empty() && normals.size() != n)
        return "normal count differs from the vertex count";
    if (!tangents.empty() && tangents.size() != n)
        return "tangent count differs from the vertex count";
    if (triangles.size() % 3 != 0) return "triangle index count is not a multiple of 3";
    for (int i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= n)
            return "triangle index " + std::to_string(i) + " out of range";
    return {};
}

// Empties the geometry and bounds but keeps the name.
void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    normals.clear();
    tangents.clear();
    triangles.clear();
    bounds_ = {};
}

std::shared_ptr<Mesh> Mesh::Cube() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cube";
    // Each face: outward normal, and two axes (u, v) with u x v = normal, so corners run
    // counter-clockwise seen from outside.
    struct Face {
        Vector3 n, u, v;
    };
    const Face faces[6] = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
                           {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                           {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    for (const Face& f : faces) {
        // Faces share no vertices, because each corner needs its own face's normal and uv: 6 faces
        // give 24 vertices and 36 indices.
        const int base = static_cast<int>(mesh->vertices.size());
        const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const Vector2& c : corners) {
            // Half a unit out along the normal, then half a unit either way along each axis. On
            // the +z face, corner (1, 0) gives (0.5, -0.5, 0.5).
            mesh->vertices.push_back(f.n * 0.5f + f.u * (c.x - 0.5f) + f.v * (c.y - 0.5f));
            mesh->uv.push_back(c);
            mesh->normals.push_back(f.n);
            mesh->tangents.push_back(Vector4(f.u, 1));
        }
        for (int i : {0, 1, 2, 0, 2, 3}) mesh->triangles.push_back(base + i);
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    // A single face in the z = 0 plane, counter-clockwise seen from +z.
    mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->normals.assign(4, Vector3::Forward());
    mesh->tangents.assign(4, Vector4(1, 0, 0, 1));
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateBounds();
    return mesh;
}

namespace {
// One ring of a surface of revolution around y: `count` + 1 vertices (the last repeats the first
// with u = 1, so the uv seam does not wrap), each with the given radius and height; normals from
// `normalAt`, tangents along the ring.
template <class NormalAt>
void AddRing(Mesh& mesh, int count, float radius, float y, float v, NormalAt normalAt) {
    for (int i = 0; i <= count; ++i) {
        // Needs a count above zero.
        const float u = static_cast<float>(i) / count;
        const float angle = u * 2 * std::numbers::pi_v<float>;
        const float c = std::cos(angle), s = std::sin(angle);
        mesh.vertices.push_back({radius * c, y, radius * s});
        mesh.uv.push_back({u, v});
        mesh.normals.push_back(normalAt(c, s));
        // (-s, 0, c) is the way (c, 0, s) moves as the angle grows, so the tangent points towards
        // increasing u.
        mesh.tangents.push_back({-s, 0, c, 1});
    }
}

// Quads between the ring starting at `lower` and the one above it (both `count` + 1 vertices),
// counter-clockwise seen from outside. A ring of zero radius (a pole) gets one triangle per quad.
void JoinRings(Mesh& mesh, int lower, int count, bool lowerIsPole, bool upperIsPole) {
    // The upper ring must have been added straight after the lower one with the same count: lower
    // = 0 and count = 32 give 33.
    const int upper = lower + count + 1;
    for (int i = 0; i < count; ++i) {
        // At an upper pole, upper + i and upper + i + 1 are the same point, so this triangle would
        // have no area. At a lower pole the same holds for the second triangle.
        if (!upperIsPole)
            for (int k : {lower + i, upper + i, upper + i + 1}) mesh.triangles.push_back(k);
        if (!lowerIsPole)
            for (int k : {lower + i, upper + i + 1, lower + i + 1}) mesh.triangles.push_back(k);
    }
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Cylinder() {
    constexpr int kSegments = 32;
    constexpr float kRadius = 0.5f, kHalfHeight = 1;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cylinder";
    const auto outward = [](float c, float s) { return Vector3(c, 0, s); };
    AddRing(*mesh, kSegments, kRadius, -kHalfHeight, 0, outward);
    AddRing(*mesh, kSegments, kRadius, kHalfHeight, 1, outward);
    // Relies on the two side rings being the first vertices in the mesh, at 0 and 33.
    JoinRings(*mesh, 0, kSegments, false, false);
    // Caps: a centre vertex and a ring of their own, fanned; the top faces +y, the bottom -y.
    for (const float side : {1.0f, -1.0f}) {
        // The rim is duplicated for each cap because its normals point along y, while those of the
        // sides point outward.
        const int centre = static_cast<int>(mesh->vertices.size());
        const Vector3 normal(0, side, 0);
        mesh->vertices.push_back(normal * kHalfHeight);
        mesh->uv.push_back({0.5f, 0.5f});
        mesh->normals.push_back(normal);
        mesh->tangents.push_back({1, 0, 0, 1});
        for (int i = 0; i < kSegments; ++i) {
            const float angle = static_cast<float>(i) / kSegments * 2 * std::numbers::pi_v<float>;
            const Vector3 p(kRadius * std::cos(angle), side * kHalfHeight,
                            kRadius * std::sin(angle));
            mesh->vertices.push_back(p);
            // Projects the cap flat: p.x and p.z run from -0.5 to 0.5, so the rim touches the
            // edges of the 0..1 uv square.
            mesh->uv.push_back({0.5f + p.x, 0.5f + p.z});
            mesh->normals.push_back(normal);
            mesh->tangents.push_back({1, 0, 0, 1});
        }
        for (int i = 0; i < kSegments; ++i) {
            // The modulo closes the fan: for i = 31, b is centre + 1 again. No repeated seam
            // vertex is needed, as these uvs do not wrap.
            const int a = centre + 1 + i, b = centre + 1 + (i + 1) % kSegments;
            // Seen from above the ring runs clockwise, so the top fans against it.
            const int first = side > 0 ? b : a, second = side > 0 ? a : b;
            for (int k : {centre, first, second}) mesh->triangles.push_back(k);
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Sphere() {
    constexpr int kSegments = 24, kBands = 16;
    constexpr float kRadius = 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Sphere";
    for (int j = 0; j <= kBands; ++j) {
        const float v = static_cast<float>(j) / kBands;
        const float polar = v * std::numbers::pi_v<float>;
        // Exactly zero at the poles, so their ring collapses to one point.
        const float ringRadius = (j == 0 || j == kBands) ? 0.0f : std::sin(polar);
        // The minus sign puts v = 0 at the bottom pole, so rings are added from bottom to top as
        // JoinRings expects.
        const float height = -std::cos(polar);
        // The normal is already of unit length, since ringRadius and height are the sine and
        // cosine of one angle.
        AddRing(*mesh, kSegments, kRadius * ringRadius, kRadius * height, v,
                [&](float c, float s) { return Vector3(ringRadius * c, height, ringRadius * s); });
    }
    // Each ring holds 25 vertices, so band j starts at j * 25. The two pole bands get 24 triangles
    // each and the other 14 get 48.
    for (int j = 0; j < kBands; ++j)
        JoinRings(*mesh, j * (kSegments + 1), kSegments, j == 0, j == kBands - 1);
    mesh->RecalculateBounds();
    return mesh;
}

void Mesh::SetResolver(Resolver resolver) {
    UserResolver() = std::move(resolver);
}

std::shared_ptr<Mesh> Mesh::Resolve(const std::string& name) {
    return Names().Resolve(name);
}

std::string Mesh::NameForTemplate(const std::shared_ptr<Mesh>& mesh) {
    // The mesh must not be null, as its name is read here.
    return Names().NameFor(mesh, mesh->name);
}

bool ReadField(const nlohmann::json& j, std::shared_ptr<Mesh>& out, FieldReader&,
               std::string& error) {
    return ReadNamedAsset(j, out, "mesh", error);
}

nlohmann::json WriteField(const std::shared_ptr<Mesh>& value, FieldWriter&) {
    return WriteNamedAsset(value);
}

}  // namespace engine
