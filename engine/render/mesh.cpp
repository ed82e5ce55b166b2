#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/render/asset_names.h"

namespace engine {

namespace {
Mesh::Resolver& UserResolver() {
    static Mesh::Resolver resolver;
    return resolver;
}

AssetNames<Mesh>& Names() {
    static AssetNames<Mesh> names = [] {
        AssetNames<Mesh> n("mesh");
        // The game's meshes first, then the built-in shapes.
        n.SetResolver([](const std::string& name) -> std::shared_ptr<Mesh> {
            if (const Mesh::Resolver& user = UserResolver())
                if (auto found = user(name)) return found;
            if (name == "Cube") return Mesh::Cube();
            if (name == "Quad") return Mesh::Quad();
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
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = {(lo + hi) * 0.5f, hi - lo};
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::Zero());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || static_cast<size_t>(std::max({a, b, c})) >= vertices.size())
            continue;
        const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.Normalized();
}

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
        const int base = static_cast<int>(mesh->vertices.size());
        const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const Vector2& c : corners) {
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
    mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->normals.assign(4, Vector3::Forward());
    mesh->tangents.assign(4, Vector4(1, 0, 0, 1));
    mesh->triangles = {0, 1, 2, 0, 2, 3};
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
