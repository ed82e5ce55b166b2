/*
 * Turns the meshes under an object into the scene's navigation mesh. BuildNavMesh has Collect walk
 * the hierarchy and fill a NavMeshGeometry with world-space triangles marked walkable or blocking,
 * then builds a NavMesh from it with the component's settings. Only a successful build reaches the
 * NavMeshSystem, where it replaces the previous mesh and raises the generation that agents
 * compare. A bad mesh is skipped with a warning, while an empty collection or a failed build ends
 * the attempt with an error.
 */
#include "engine/nav/nav_mesh_surface.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_system.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void NavMeshSurface::Awake() {
    BuildNavMesh();
}

bool NavMeshSurface::BuildNavMesh() {
    NavMeshGeometry geometry;
    Collect(*gameObject(), geometry);
    const std::string where = Str("NavMeshSurface on '", gameObject()->name(), "'");
    if (geometry.empty()) {
        Log::Error(where + ": nothing to build from: no mesh on the object or under it");
        return false;
    }
    NavMeshBuildSettings settings;
    settings.agentRadius = agentRadius;
    settings.agentHeight = agentHeight;
    settings.agentMaxClimb = agentMaxClimb;
    settings.agentMaxSlope = agentMaxSlope;
    settings.cellSize = cellSize;
    settings.cellHeight = cellHeight;
    std::string error;
    std::shared_ptr<NavMesh> mesh = NavMesh::Build(geometry, settings, &error);
    if (!mesh) {
        Log::Error(where + ": " + error);
        return false;
    }
    // Reached only after a successful build, so a failure above leaves the scene's current mesh
    // and its agents' paths alone.
    scene()->GetSystem<NavMeshSystem>().SetNavMesh(std::move(mesh));
    return true;
}

void NavMeshSurface::Collect(GameObject& object, NavMeshGeometry& geometry) const {
    // Walks by activeSelf rather than activeInHierarchy: in Awake the children are not yet
    // activated, though they will be.
    if (!object.activeSelf() || object.IsBeingDestroyed()) return;
    std::vector<MeshFilter*> filters;
    object.GetComponents(filters);
    // A unit normal's y is the cosine of the slope, so at 45 degrees a face needs y of at least
    // about 0.707 to be walkable.
    const float walkableCos = std::cos(agentMaxSlope * Mathf::Deg2Rad);
    for (const MeshFilter* filter : filters) {
        const Mesh* mesh = filter->mesh.get();
        if (!mesh) continue;
        // The triangle loop below indexes vertices without bounds checks, so a mesh that reports a
        // problem must not get that far.
        if (const std::string problem = mesh->Validate(); !problem.empty()) {
            Log::Warning(Str("NavMeshSurface on '", gameObject()->name(), "': mesh '", mesh->name,
                             "' on '", object.name(), "' is left out: ", problem));
            continue;
        }
        const Matrix4x4& toWorld = object.transform()->localToWorldMatrix();
        // A mirroring scale turns the winding over; the front side stays the mesh's outside.
        const float side = toWorld.Determinant() < 0 ? -1.0f : 1.0f;
        std::vector<Vector3> world(mesh->vertices.size());
        // A single non-finite vertex drops the whole mesh, since the triangles are added only
        // after all vertices have passed.
        bool finite = true;
        for (size_t i = 0; i < world.size(); ++i) {
            world[i] = toWorld.MultiplyPoint3x4(mesh->vertices[i]);
            finite = finite && IsFinite(world[i]);
        }
        if (!finite) {
            Log::Warning(Str("NavMeshSurface on '", gameObject()->name(), "': mesh '", mesh->name,
                             "' on '", object.name(),
                             "' is left out: its placement is not finite"));
            continue;
        }
        const std::vector<int>& tris = mesh->triangles;
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const Vector3& a = world[tris[t]];
            const Vector3& b = world[tris[t + 1]];
            const Vector3& c = world[tris[t + 2]];
            const Vector3 normal = (Vector3::Cross(b - a, c - a) * side).Normalized();
            // Triangles without area have no direction to judge a slope by.
            if (normal.SqrMagnitude() == 0) continue;
            // The slope must be judged here, while the normal still tells up from down:
            // AddTriangle turns downward triangles over, and only the -1 area then keeps an
            // underside from being walked on. The small margin admits faces exactly at the limit
            // despite rounding.
            const bool walkable = normal.y >= walkableCos - 1e-6f;
            geometry.AddTriangle(a, b, c, walkable ? kNavAreaWalkable : -1);
        }
    }
    // An inactive child returns at the top of its own call, which cuts off its whole subtree.
    for (Transform* child : object.transform()->children()) Collect(*child->gameObject(), geometry);
}

}  // namespace engine
