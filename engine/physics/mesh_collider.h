#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ray.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/mesh.h"

namespace engine {

// A triangle mesh that 3D ray casts (Physics::Raycast) hit, in its object's full transform
// (rotation and non-uniform or mirroring scale). Only front faces count: a ray leaving the mesh
// through its surface, or meeting a face from behind, passes through. Takes part in ray casts while
// enabled on an active object.
class MeshCollider : public Component {
public:
    // The mesh to hit; when empty, the MeshFilter mesh of its own object.
    std::shared_ptr<Mesh> sharedMesh;

    // The mesh in use (sharedMesh, else the MeshFilter's), or null.
    const Mesh* mesh() const;

    // The nearest front face along `ray` within `maxDistance` (world units); `ray` must have a
    // unit direction. A mesh that fails Mesh::Validate is never hit (warned once).
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // What the ray casts know of the mesh in use: its box, worked out from the vertices (a mesh
    // built in code need not have had RecalculateBounds), and whether it is valid. Kept until the
    // mesh or one of its lists changes size or storage, or a vertex falls outside the box.
    struct MeshFacts {
        const Mesh* mesh = nullptr;
        const Vector3* vertexData = nullptr;
        const int* triangleData = nullptr;
        size_t counts[5] = {};
        Bounds box;
        std::string problem;
    };
    const MeshFacts& FactsFor(const Mesh& mesh);

    MeshFacts facts_;
    bool warnedInvalid_ = false;
};

}  // namespace engine
