#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

// Kept for templates and game code that set it; sprites are not masked.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

// Draws a sprite at its object's transform (rotation and scale included), tinted by `color` and the
// material's colour property; flips mirror it about its pivot. Material overlays whose keyword or
// float selects them are drawn over it with the same placement.
class SpriteRenderer : public Drawable {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    void Draw(RenderContext& context) override;

    // Quad of `sprite` placed by `localToWorld`, for any drawable.
    static void DrawSpriteQuad(RenderContext& context, const Sprite& sprite,
                               const Matrix4x4& localToWorld, bool flipX, bool flipY,
                               const Color& color);
    // The `texRect` pixels of `texture` (top-left origin) over the local rectangle lo..hi.
    static void DrawTexturedQuad(RenderContext& context, const Texture& texture,
                                 const Rect& texRect, const Vector2& lo, const Vector2& hi,
                                 const Matrix4x4& localToWorld, bool flipX, bool flipY,
                                 const Color& color);
};

}  // namespace engine
