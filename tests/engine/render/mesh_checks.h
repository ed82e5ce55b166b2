#pragma once

// Shape checks for triangle meshes in tests: enclosed volume and closedness.

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/render/mesh.h"

namespace engine::test {

// Signed volume enclosed by the triangles (divergence theorem), in the mesh's own space; positive
// when they wind counter-clockwise seen from outside.
inline double SignedVolume(const Mesh& mesh) {
    double volume = 0;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const Vector3& a = mesh.vertices[mesh.triangles[t]];
        const Vector3& b = mesh.vertices[mesh.triangles[t + 1]];
        const Vector3& c = mesh.vertices[mesh.triangles[t + 2]];
        volume += Vector3::Dot(a, Vector3::Cross(b, c));
    }
    return volume / 6.0;
}

// One id per place: vertices closer than 1e-5 share the id of the first of them (hard edges, uv
// seams and cut points repeat positions).
inline std::vector<int> WeldByPosition(const Mesh& mesh) {
    std::vector<int> weld(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        weld[i] = static_cast<int>(i);
        for (size_t k = 0; k < i; ++k) {
            if ((mesh.vertices[i] - mesh.vertices[k]).SqrMagnitude() < 1e-10f) {
                weld[i] = weld[k];
                break;
            }
        }
    }
    return weld;
}

// Triangles that collapse to a line or a point once vertices are welded by position.
inline int CollapsedTriangles(const Mesh& mesh) {
    const std::vector<int> weld = WeldByPosition(mesh);
    int collapsed = 0;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int a = weld[mesh.triangles[t]], b = weld[mesh.triangles[t + 1]],
                  c = weld[mesh.triangles[t + 2]];
        if (a == b || b == c || c == a) ++collapsed;
    }
    return collapsed;
}

// Directed edges that are doubled or have no reverse partner after welding by position (collapsed
// triangles left out). Zero for a closed, consistently wound surface.
inline int UnpairedEdges(const Mesh& mesh) {
    const std::vector<int> weld = WeldByPosition(mesh);
    std::map<std::pair<int, int>, int> edges;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int a = weld[mesh.triangles[t]], b = weld[mesh.triangles[t + 1]],
                  c = weld[mesh.triangles[t + 2]];
        if (a == b || b == c || c == a) continue;
        ++edges[{a, b}];
        ++edges[{b, c}];
        ++edges[{c, a}];
    }
    int unpaired = 0;
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        if (count != 1 || reverse == edges.end() || reverse->second != 1) ++unpaired;
    }
    return unpaired;
}

// A closed, consistently wound surface, with the number of offending edges when not.
inline ::testing::AssertionResult IsClosed(const Mesh& mesh) {
    const int unpaired = UnpairedEdges(mesh);
    if (unpaired == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << unpaired << " directed edge(s) doubled or without a reverse";
}

}  // namespace engine::test
