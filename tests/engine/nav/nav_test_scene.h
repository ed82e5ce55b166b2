#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/nav/nav_mesh.h"

// A 20 x 20 field with a 4 x 12 block in the middle: from the left half to the right half an
// agent must go round the block's top or bottom end.
inline const engine::Rect kField{0, 0, 20, 20};
inline const engine::Rect kBlock{8, 4, 4, 12};

inline std::shared_ptr<engine::NavMesh> BuildField() {
    engine::NavMeshGeometry geometry;
    geometry.AddFieldRect(kField);
    geometry.AddFieldObstacle(kBlock, 2);
    std::string error;
    std::shared_ptr<engine::NavMesh> mesh = engine::NavMesh::Build(geometry, {}, &error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

// True when the ground point lies inside the block grown by `margin`.
inline bool InBlock(const engine::Vector3& p, float margin = 0) {
    return p.x > kBlock.xMin() - margin && p.x < kBlock.xMax() + margin &&
           p.z > kBlock.yMin() - margin && p.z < kBlock.yMax() + margin;
}
