#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/core/vector4.h"

namespace engine {

class FieldReader;
class FieldWriter;

struct Bounds {
    Vector3 center;
    Vector3 size;
    Vector3 min() const { return center - size * 0.5f; }
    Vector3 max() const { return center + size * 0.5f; }
};

// A triangle mesh in its object's local space. Triangles are counter-clockwise seen from the front.
// Shared between objects (std::shared_ptr); per-vertex lists are parallel to `vertices`.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<int> triangles;

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    // Empty string when every list fits the vertex count and every index is in range.
    std::string Validate() const;
    void Clear();

    // A unit cube centred on the origin (24 vertices, 12 triangles, one uv square per face).
    static std::shared_ptr<Mesh> Cube();
    // A unit square in the x/y plane facing +z.
    static std::shared_ptr<Mesh> Quad();
    // Radius 0.5, height 2 along y, centred on the origin: 32 side segments and two flat caps. The
    // side and each cap have their own vertices, so the rims stay hard edges. Side uv: u around
    // from +x, v up; cap uv: x and z mapped to 0..1.
    static std::shared_ptr<Mesh> Cylinder();
    // Radius 0.5 centred on the origin: 24 segments around y by 16 bands from pole to pole. uv: u
    // around from +x, v from the bottom pole (0) to the top one (1).
    static std::shared_ptr<Mesh> Sphere();

    // Templates name meshes ("Cube", "Quad", "Cylinder" and "Sphere" are built in); the game
    // resolves the others.
    using Resolver = std::function<std::shared_ptr<Mesh>(const std::string&)>;
    static void SetResolver(Resolver resolver);
    static std::shared_ptr<Mesh> Resolve(const std::string& name);
    static std::string NameForTemplate(const std::shared_ptr<Mesh>& mesh);

private:
    Bounds bounds_;
};

bool ReadField(const nlohmann::json& j, std::shared_ptr<Mesh>& out, FieldReader& reader,
               std::string& error);
nlohmann::json WriteField(const std::shared_ptr<Mesh>& value, FieldWriter& writer);

}  // namespace engine
