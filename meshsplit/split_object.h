#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/plane.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "meshsplit/mesh_info.h"

namespace meshsplit {

// A mesh object (MeshFilter, MeshRenderer, MeshCollider) that a plane can cut in two. A cut makes
// two copies of the object, gives each one half (closed with a cap face when `fill` is set) as its
// drawn and its collider mesh, and destroys the original at the end of the frame. The copies carry
// this component with the same settings, so they can be cut again.
class SplitObject : public engine::Component {
public:
    // Close the cut faces.
    bool fill = true;
    // The UV rectangle the cap's box UVs are mapped into.
    engine::Rect uvRange{0, 0, 1, 1};

    // The editable copy of the current mesh; null until Start (or a cut) makes one.
    const std::shared_ptr<MeshInfo>& meshInfo() const { return meshInfo_; }
    void SetMeshInfo(std::shared_ptr<MeshInfo> info) { meshInfo_ = std::move(info); }

    void Start() override;

    // Cuts by a world-space plane. Returns the two copies in the order made (with a cap: the
    // negative half first; without one (fill off or nothing crossed): the positive half first);
    // nothing (with a warning) for a plane that is not finite or has no normal, an object already
    // destroyed or cut, one without a MeshFilter or MeshCollider, or one without a mesh. An object
    // whose Start has not run yet takes its mesh copy here.
    std::vector<engine::Ref<SplitObject>> Split(const engine::Plane& plane);

    // Splits one triangle whose lone vertex `up` lies on the other side from `down0` and `down1`
    // (indices into the source MeshInfo; `newTriangles` maps them into their halves). `top` gets
    // the lone vertex's triangle, `bottom` the other two; pos0 and pos1 are the cut points on the
    // edges up-down0 and up-down1.
    void SplitTriangle(MeshInfo& top, MeshInfo& bottom, const engine::Vector3& point,
                       const engine::Vector3& normal, const std::vector<int>& newTriangles, int up,
                       int down0, int down1, engine::Vector3& pos0, engine::Vector3& pos1) const;
    // The cap face from the cut segments (consecutive point pairs), normals along `normal`, box
    // UVs by this object's MeshInfo box inside uvRange. Fewer than 3 points is a programming error
    // (reported, empty cap).
    MeshInfo FastFillCutEdges(std::vector<engine::Vector3> edges,
                              const engine::Vector3& normal) const;
    // Makes the listed buffers, combined, this object's drawn and collider mesh, and its MeshInfo
    // (keeping the box of the first entry).
    void UpdateMesh(const std::vector<const MeshInfo*>& info);

private:
    // Makes the mesh copy from the MeshFilter's mesh unless one is held.
    void EnsureMeshInfo();

    std::shared_ptr<MeshInfo> meshInfo_;
    bool cut_ = false;
};

}  // namespace meshsplit
