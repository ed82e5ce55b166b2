#pragma once

#include <memory>
#include <vector>

#include "engine/core/rect.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/core/vector4.h"
#include "engine/render/mesh.h"

namespace meshsplit {

// An editable copy of a triangle mesh: parallel vertex lists plus the triangle index list, and the
// box of the mesh the data first came from. The box is never recomputed when vertices change: the
// cutter hands it from piece to piece so cap UVs stay tied to the first mesh's box.
class MeshInfo {
public:
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector4> tangents;
    engine::Vector3 boundsSize;
    engine::Vector3 boundsCenter;

    MeshInfo() = default;
    // Copies the mesh's lists and its bounds (taken from the vertices when the mesh's bounds are
    // all zero, as for a mesh built without RecalculateBounds). Lists the mesh lacks (or holds at
    // the wrong length) get defaults, so the copy always holds one entry per vertex: UV (0, 0),
    // normals smoothed from the triangles, tangents from CalculateTangent. Triangles with an index
    // out of range are dropped (logged once per mesh).
    explicit MeshInfo(const engine::Mesh& mesh);

    // One vertex with all its attributes; no triangle.
    void Add(const engine::Vector3& vert, const engine::Vector2& uv, const engine::Vector3& normal,
             const engine::Vector4& tangent);
    // Every vertex of `mesh`, then its triangles shifted past the vertices held before.
    void Add(const engine::Mesh& mesh);

    // A new engine mesh of these lists (bounds recalculated).
    std::shared_ptr<engine::Mesh> GetMesh() const;

    // Flips the winding of every triangle and the normal of every vertex; tangent w becomes -1.
    void Reverse();
    // Merges vertex j into an earlier vertex i when their positions and UVs are closer than
    // `range` and their normals agree (dot > 0.999). Quadratic; the vertex that slides into slot j
    // after a merge is not compared with i in the same pass.
    void CombineVertices(float range);
    // A tangent for a flat face of this normal (not normalised), w = 1.
    static engine::Vector4 CalculateTangent(const engine::Vector3& normal);
    // Box-projected UVs inside `range`, per triangle along the axis its face is most turned to.
    // An axis on which the box has no size maps to the middle of the range.
    void MapperCube(const engine::Rect& range);

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

}  // namespace meshsplit
