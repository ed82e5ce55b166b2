#include "meshsplit/mesh_info.h"

// TEMP STUB: replaced by the MeshInfo work.
namespace meshsplit {
MeshInfo::MeshInfo(const engine::Mesh&) {}
void MeshInfo::Add(const engine::Vector3&, const engine::Vector2&, const engine::Vector3&,
                   const engine::Vector4&) {}
void MeshInfo::Add(const engine::Mesh&) {}
std::shared_ptr<engine::Mesh> MeshInfo::GetMesh() const { return std::make_shared<engine::Mesh>(); }
void MeshInfo::Reverse() {}
void MeshInfo::CombineVertices(float) {}
engine::Vector4 MeshInfo::CalculateTangent(const engine::Vector3&) { return {}; }
void MeshInfo::MapperCube(const engine::Rect&) {}
}  // namespace meshsplit
