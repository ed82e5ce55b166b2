#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

enum class MeshShading { Flat = 0, Unlit = 1 };

// One projected triangle, ready to be depth sorted with the others of its group.
struct MeshTriangle {
    SDL_Vertex vertices[3];
    float depth = 0;
    const Texture* texture = nullptr;
};

// Draws its object's MeshFilter mesh: back faces culled, triangles behind the near plane of a
// perspective camera dropped, the rest painter-sorted far to near. Flat shading lights each face by
// its world normal; a texture (sprite image) is mapped through the mesh uv.
class MeshRenderer : public Drawable {
public:
    Color color = Color::White();
    std::shared_ptr<Sprite> texture;
    MeshShading shading = MeshShading::Flat;

    // Direction the light travels (world) and the share of light every face gets.
    static Vector3 lightDirection;
    static float ambient;

    bool isMesh() const override { return true; }
    void Draw(RenderContext& context) override;
    // Appends this renderer's visible triangles (device pixels).
    void CollectTriangles(const CameraProjection& projection, std::vector<MeshTriangle>& out) const;
    // Sorts far to near and draws.
    static void DrawSorted(GeometryBatch& batch, std::vector<MeshTriangle>& triangles);
};

}  // namespace engine
