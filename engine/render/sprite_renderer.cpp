/*
 * Turns a sprite into textured quads in the shared batch. Draw works out the tint and places the
 * base sprite, then its overlays; each passes through DrawSpriteQuad to DrawTexturedQuad, which
 * transforms the corners to world space and projects them to device pixels.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"

namespace engine {

void SpriteRenderer::DrawSpriteQuad(RenderContext& context, const Sprite& sprite,
                                    const Matrix4x4& localToWorld, bool flipX, bool flipY,
                                    const Color& color) {
    DrawTexturedQuad(context, *sprite.texture(), sprite.rect(), sprite.localMin(),
                     sprite.localMax(), localToWorld, flipX, flipY, color);
}

void SpriteRenderer::DrawTexturedQuad(RenderContext& context, const Texture& texture, const Rect& r,
                                      const Vector2& lo, const Vector2& hi,
                                      const Matrix4x4& localToWorld, bool flipX, bool flipY,
                                      const Color& color) {
    // The pivot is the local origin, so negating a coordinate mirrors about it: x from -1 to 3
    // becomes 1 to -3. Each corner keeps its texture coordinate, which mirrors the picture as
    // well.
    const float sx = flipX ? -1.0f : 1.0f;
    const float sy = flipY ? -1.0f : 1.0f;
    const Vector3 local[4] = {{lo.x * sx, lo.y * sy, 0},
                              {hi.x * sx, lo.y * sy, 0},
                              {hi.x * sx, hi.y * sy, 0},
                              {lo.x * sx, hi.y * sy, 0}};
    const float tw = static_cast<float>(texture.width());
    const float th = static_cast<float>(texture.height());
    // Pixels become fractions of the texture: x 64, width 64 in a 128 pixel wide image gives 0.5
    // to 1. Image rows run downwards, so the lower corners take vBottom.
    const float u0 = r.x / tw, u1 = (r.x + r.width) / tw;
    const float vTop = r.y / th, vBottom = (r.y + r.height) / th;
    const SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    SDL_FPoint points[4];
    for (int i = 0; i < 4; ++i) {
        Vector3 p = context.projection.Project(localToWorld.MultiplyPoint3x4(local[i]));
        points[i] = {p.x, p.y};
    }
    context.batch.AddQuad(&texture, points, uv, color);
}

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite) return;
    const Matrix4x4& m = transform()->localToWorldMatrix();
    const Color tint = color * material.tint();
    DrawSpriteQuad(context, *sprite, m, flipX, flipY, tint);
    for (const MaterialOverlay& overlay : material.overlays) {
        const float alpha = material.OverlayAlpha(overlay);
        // Overlays with no visible alpha add no quad.
        if (alpha <= 0) continue;
        Color c = tint * overlay.color;
        c.a *= alpha;
        DrawSpriteQuad(context, *overlay.sprite, m, flipX, flipY, c);
    }
}

}  // namespace engine
