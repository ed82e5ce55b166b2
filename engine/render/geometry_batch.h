#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/core/color.h"
#include "engine/core/vector2.h"

namespace engine {

class Texture;

// Collects triangles that share a texture and hands them to SDL_RenderGeometry in one call, so
// thousands of sprites cost a few device calls. Positions are device pixels (top-left origin).
class GeometryBatch {
public:
    void Begin(SDL_Renderer* renderer, uint64_t rendererSerial);
    // A quad with corners in order (p0, p1, p2, p3) around its edge and their texture coordinates.
    void AddQuad(const Texture* texture, const SDL_FPoint (&points)[4], const SDL_FPoint (&uv)[4],
                 const Color& color);
    // Triangles with their own colours; `indices` refer to `vertices`.
    void AddTriangles(const Texture* texture, std::span<const SDL_Vertex> vertices,
                      std::span<const int> indices);
    // Draws what is queued. Call before any other drawing on the renderer (clip changes, lines).
    void Flush();
    SDL_Renderer* renderer() const { return renderer_; }
    uint64_t serial() const { return serial_; }
    // Device calls made since Begin (for statistics).
    int drawCalls() const { return drawCalls_; }

    static SDL_Color ToSdl(const Color& color);

private:
    void Switch(const Texture* texture);

    SDL_Renderer* renderer_ = nullptr;
    uint64_t serial_ = 0;
    const Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace engine
