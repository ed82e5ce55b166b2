/*
 * Queues vertices and indices for one texture at a time and submits them through
 * SDL_RenderGeometry. Begin must set the renderer first. Adding geometry with a different texture
 * flushes what is queued, so drawing order is kept and runs of one texture share a call.
 */
#include "engine/render/geometry_batch.h"

#include "engine/render/texture.h"

namespace engine {

SDL_Color GeometryBatch::ToSdl(const Color& color) {
    auto b = color.ToBytes();
    return SDL_Color{b[0], b[1], b[2], b[3]};
}

void GeometryBatch::Begin(SDL_Renderer* renderer, uint64_t rendererSerial) {
    renderer_ = renderer;
    serial_ = rendererSerial;
    texture_ = nullptr;
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
}

void GeometryBatch::Switch(const Texture* texture) {
    if (texture != texture_) {
        // Must come before the assignment, since Flush draws with the old texture_.
        Flush();
        texture_ = texture;
    }
}

void GeometryBatch::AddQuad(const Texture* texture, const SDL_FPoint (&points)[4],
                            const SDL_FPoint (&uv)[4], const Color& color) {
    // Returning before Switch keeps an invisible quad from splitting a batch.
    if (color.a <= 0) return;
    Switch(texture);
    const int base = static_cast<int>(vertices_.size());
    const SDL_Color c = ToSdl(color);
    for (int i = 0; i < 4; ++i) vertices_.push_back(SDL_Vertex{points[i], c, uv[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void GeometryBatch::AddTriangles(const Texture* texture, std::span<const SDL_Vertex> vertices,
                                 std::span<const int> indices) {
    Switch(texture);
    // Indices are rebased onto the shared array: with 8 vertices queued, index 2 becomes 10.
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) indices_.push_back(base + i);
}

void GeometryBatch::Flush() {
    if (!renderer_ || indices_.empty()) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    SDL_Texture* device = texture_ ? texture_->DeviceTexture(renderer_, serial_) : nullptr;
    // A null texture_ means plain colour; a texture that yields no device texture has its batch
    // dropped.
    if (!texture_ || device) {
        SDL_RenderGeometry(renderer_, device, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
