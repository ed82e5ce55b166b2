#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/vector3.h"
#include "engine/nav/nav_mesh_geometry.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// How the mesh is carved out of the geometry. Sizes in world units unless noted.
struct NavMeshBuildSettings {
    float cellSize = 0.1f;     // voxel size on the ground; smaller is finer and slower
    float cellHeight = 0.02f;  // surfaces come out within this of their true height
    float agentHeight = 2.0f;  // clearance needed above a walkable surface
    float agentRadius = 0.5f;  // the mesh keeps this far from walls and obstacles
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    int regionMinSize = 8;        // cells; smaller islands are dropped
    int regionMergeSize = 20;
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 1.3f;  // cells
    int vertsPerPoly = 6;
    float detailSampleDistance = 6.0f;  // cells
    float detailSampleMaxError = 1.0f;  // cells
};

struct NavMeshHit {
    Vector3 position;
    float distance = 0;
    int mask = 0;  // the area bit of the surface found
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
    std::vector<Vector3> corners;  // from the start point to the end point
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

// A place on the mesh: the polygon and the point on it.
struct NavLocation {
    uint32_t polygon = 0;  // 0: nowhere
    Vector3 point;
    explicit operator bool() const { return polygon != 0; }
};

// A navigation mesh (Recast) with its queries (Detour). Main thread only.
class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Null with `error` set when a setting is out of range (the error names it), the geometry
    // gives no walkable surface or the build fails.
    static std::unique_ptr<NavMesh> Build(const NavMeshGeometry& geometry,
                                          const NavMeshBuildSettings& settings = {},
                                          std::string* error = nullptr);

    // The nearest mesh point within `maxDistance` of `source` on the areas of `areaMask`.
    bool SamplePosition(const Vector3& source, float maxDistance, int areaMask,
                        NavMeshHit& hit) const;
    // A path between the mesh points nearest to `from` and `to` (within the locate extents). A `to`
    // that cannot be reached gives a partial path to the nearest reachable point. False when there
    // is no path at all (`path.status` PathInvalid).
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                       NavMeshPath& path) const;

    // Lower-level queries for agents.
    NavLocation Locate(const Vector3& point, int areaMask) const;
    // Slides from `from` toward `to` along the surface; the result stays on the mesh.
    NavLocation MoveAlongSurface(const NavLocation& from, const Vector3& to, int areaMask) const;
    // Straight-line corners of the path from `from` to `to`; empty when there is none.
    NavMeshPath FindPath(const NavLocation& from, const NavLocation& to, int areaMask) const;

    // How far off the mesh Locate looks (half extents of its search box).
    Vector3 locateExtents() const { return locateExtents_; }
    int polygonCount() const;
    const NavMeshBuildSettings& settings() const { return settings_; }

private:
    NavMesh() = default;

    NavMeshBuildSettings settings_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    Vector3 locateExtents_;
};

}  // namespace engine
