#pragma once

#include "engine/core/component.h"
#include "engine/nav/nav_mesh.h"

namespace engine {

// Builds the scene's navigation mesh from the meshes under its object: the world-space triangles of
// every MeshFilter on its object and its active descendants. Faces no steeper than agentMaxSlope
// are walked on; steeper and downward faces only block, so boxes standing on a floor are obstacles.
// Every MeshFilter below it counts, a character's own meshes too (they would become obstacles):
// keep characters outside the surface's object.
// Builds in Awake and hands the mesh to the scene's NavMeshSystem; the last surface built replaces
// the scene's mesh. Disabling or destroying the surface leaves its mesh in place.
class NavMeshSurface : public Component {
public:
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.1f;
    float cellHeight = 0.02f;

    // Builds from the meshes under the object now. On failure (nothing to build from, no walkable
    // surface, settings out of range) logs an error naming the object and the reason, keeps the
    // scene's current mesh and returns false.
    bool BuildNavMesh();

    void Awake() override;

private:
    void Collect(GameObject& object, NavMeshGeometry& geometry) const;
};

}  // namespace engine
