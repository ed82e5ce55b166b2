#include "meshsplit/split_object.h"

// TEMP STUB: replaced by the SplitObject work.
namespace meshsplit {
void SplitObject::Start() {}
std::vector<engine::Ref<SplitObject>> SplitObject::Split(const engine::Plane&) { return {}; }
void SplitObject::SplitTriangle(MeshInfo&, MeshInfo&, const engine::Vector3&,
                                const engine::Vector3&, const std::vector<int>&, int, int, int,
                                engine::Vector3&, engine::Vector3&) const {}
MeshInfo SplitObject::FastFillCutEdges(std::vector<engine::Vector3>, const engine::Vector3&) const {
    return {};
}
void SplitObject::UpdateMesh(const std::vector<const MeshInfo*>&) {}
}  // namespace meshsplit
