#pragma once

#include <memory>

#include "engine/core/scene_system.h"
#include "engine/nav/nav_mesh.h"

namespace engine {

// The scene's navigation mesh, which its agents walk on.
class NavMeshSystem : public SceneSystem {
public:
    // Agents find their place on the new mesh on their next step (their paths are dropped).
    void SetNavMesh(std::shared_ptr<const NavMesh> mesh) {
        mesh_ = std::move(mesh);
        ++generation_;
    }
    const NavMesh* navMesh() const { return mesh_.get(); }
    // Changes with every SetNavMesh, so agents notice a replaced mesh.
    unsigned generation() const { return generation_; }

private:
    std::shared_ptr<const NavMesh> mesh_;
    unsigned generation_ = 0;
};

}  // namespace engine
