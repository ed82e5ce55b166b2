#pragma once

#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/core/affine2d.h"
#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/vector2.h"
#include "engine/render/text_style.h"

namespace engine {

class GeometryBatch;
class TextCache;
class Texture;
class Sprite;

// Immediate drawing in screen pixels with the origin at the bottom left, for the UI, overlays and
// debug views. Every position goes through the current transform (identity at the start of each
// overlay); clip rectangles are in screen pixels.
class Canvas2D {
public:
    Canvas2D(GeometryBatch& batch, TextCache& text, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void FillRect(const Rect& rect, const Color& color);
    // Corners in order bottom-left, bottom-right, top-right, top-left.
    void FillQuad(const Vector2 (&corners)[4], const Color& color);
    // `texRect` in texture pixels (top-left origin); the whole texture when its size is zero.
    void DrawQuad(const Texture& texture, const Vector2 (&corners)[4], const Rect& texRect,
                  const Color& color);
    void DrawTexture(const Texture& texture, const Rect& dest, const Color& color = Color::White());
    // The sprite stretched over `dest`, turned by `degrees` about the point of `dest` at `pivot`
    // (normalised within it).
    void DrawSprite(const Sprite& sprite, const Rect& dest, const Color& color = Color::White(),
                    float degrees = 0, const Vector2& pivot = {0.5f, 0.5f}, bool flipX = false,
                    bool flipY = false);
    void DrawLine(const Vector2& from, const Vector2& to, const Color& color, float width = 1);
    // Text laid out in `box` by the style's alignment (and wrapped at its width when asked).
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style);
    // Size of the set text in pixels (before the transform).
    Vector2 MeasureText(std::string_view text, int pixelSize, float wrapWidth = 0) const;

    void PushTransform(const Affine2D& local);  // composed with the current one
    void PopTransform();
    const Affine2D& transform() const { return transform_; }
    void SetTransform(const Affine2D& m) { transform_ = m; }
    void PushClip(const Rect& screenRect);  // intersected with the current clip
    void PopClip();

    // Sends queued drawing to the device.
    void Flush();
    // Restores the identity transform and drops the clips (between overlays).
    void Reset();

private:
    SDL_FPoint Device(const Vector2& p) const;
    void ApplyClip();

    GeometryBatch& batch_;
    TextCache& text_;
    int width_;
    int height_;
    Affine2D transform_;
    std::vector<Affine2D> transforms_;
    std::vector<Rect> clips_;
};

}  // namespace engine
