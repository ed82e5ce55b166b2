/*
 * Turns rectangles, textures, sprites, lines and text into textured quads for a geometry batch.
 * Every shape ends in DrawQuad, which sends corners through the current transform, flips them from
 * y-up to y-down and pairs them with texture coordinates. Corners therefore go bottom left, bottom
 * right, top right, top left throughout. Transforms are applied as quads are added, so changing
 * one needs no flush; the clip is renderer state, so changing it does.
 */
#include "engine/render/canvas2d.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font_library.h"
#include "engine/render/geometry_batch.h"
#include "engine/render/sprite.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture.h"

namespace engine {

Canvas2D::Canvas2D(GeometryBatch& batch, TextCache& text, int width, int height)
    : batch_(batch), text_(text), width_(width), height_(height) {}

SDL_FPoint Canvas2D::Device(const Vector2& p) const {
    // The flip comes after the transform, so transforms work in y-up space. On a canvas 600 high,
    // y 100 becomes 500.
    const Vector2 q = transform_.Apply(p);
    return {q.x, static_cast<float>(height_) - q.y};
}

void Canvas2D::FillRect(const Rect& r, const Color& color) {
    const Vector2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    FillQuad(corners, color);
}

void Canvas2D::FillQuad(const Vector2 (&corners)[4], const Color& color) {
    DrawQuad(*Texture::White(), corners, Rect(0, 0, 1, 1), color);
}

void Canvas2D::DrawQuad(const Texture& texture, const Vector2 (&corners)[4], const Rect& texRect,
                        const Color& color) {
    Rect r = texRect;
    // An empty rectangle stands for the whole texture; DrawTexture and DrawText rely on this by
    // passing Rect().
    if (r.width == 0 || r.height == 0)
        r = Rect(0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height()));
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    // texRect is in pixels counted from the top of the texture. In a 64 by 64 texture, (32, 0, 32,
    // 32) gives u from 0.5 to 1 and v from 0 to 0.5.
    const float u0 = r.x / tw, u1 = (r.x + r.width) / tw, vTop = r.y / th,
                vBottom = (r.y + r.height) / th;
    const SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    const SDL_FPoint points[4] = {Device(corners[0]), Device(corners[1]), Device(corners[2]),
                                  Device(corners[3])};
    batch_.AddQuad(&texture, points, uv, color);
}

void Canvas2D::DrawTexture(const Texture& texture, const Rect& d, const Color& color) {
    const Vector2 corners[4] = {
        {d.xMin(), d.yMin()}, {d.xMax(), d.yMin()}, {d.xMax(), d.yMax()}, {d.xMin(), d.yMax()}};
    DrawQuad(texture, corners, Rect(), color);
}

void Canvas2D::DrawSprite(const Sprite& sprite, const Rect& d, const Color& color, float degrees,
                          const Vector2& pivot, bool flipX, bool flipY) {
    // The pivot is a fraction of the rectangle, (0.5, 0.5) being its centre. Corners are taken
    // relative to it, so that the turn below rotates about it and moves them back into place.
    const Vector2 origin{d.x + d.width * pivot.x, d.y + d.height * pivot.y};
    float x0 = d.xMin() - origin.x, x1 = d.xMax() - origin.x;
    float y0 = d.yMin() - origin.y, y1 = d.yMax() - origin.y;
    // Swapping the edges while the texture coordinates keep their order mirrors the image inside
    // the same rectangle, whatever the pivot.
    if (flipX) std::swap(x0, x1);
    if (flipY) std::swap(y0, y1);
    const Affine2D turn = Affine2D::TRS(origin, degrees, {1, 1});
    const Vector2 corners[4] = {turn.Apply({x0, y0}), turn.Apply({x1, y0}), turn.Apply({x1, y1}),
                                turn.Apply({x0, y1})};
    DrawQuad(*sprite.texture(), corners, sprite.rect(), color);
}

void Canvas2D::DrawLine(const Vector2& from, const Vector2& to, const Color& color, float width) {
    // The ends are transformed before the width is added, so a scaled transform lengthens the line
    // but does not thicken it. Widths below 1 are drawn as 1.
    const Vector2 a = transform_.Apply(from), b = transform_.Apply(to);
    Vector2 side = Vector2::Perpendicular((b - a).Normalized()) * (std::max(width, 1.0f) * 0.5f);
    if (side == Vector2::Zero()) side = {0, std::max(width, 1.0f) * 0.5f};
    const Affine2D saved = transform_;
    // The corners are already transformed, and FillQuad would apply the transform a second time.
    transform_ = Affine2D::Identity();
    const Vector2 corners[4] = {a - side, b - side, b + side, a + side};
    FillQuad(corners, color);
    transform_ = saved;
}

Vector2 Canvas2D::MeasureText(std::string_view text, int pixelSize, float wrapWidth) const {
    return FontLibrary::Measure(text, pixelSize, static_cast<int>(wrapWidth));
}

void Canvas2D::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
    if (text.empty() || style.color.a <= 0) return;
    // 0 means no wrapping, so a box narrower than one pixel still passes 1.
    const int wrap = style.wrap ? std::max(1, static_cast<int>(box.width)) : 0;
    auto texture = text_.Get(text, style.size, wrap, style.horizontal);
    if (!texture) return;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    float x = box.x;
    if (style.horizontal == HorizontalAlign::Center) x = box.x + (box.width - w) * 0.5f;
    if (style.horizontal == HorizontalAlign::Right) x = box.xMax() - w;
    // With y up, the top-aligned text starts one text height below the upper edge. For text 20
    // high in a box from 0 to 100, y is 80 at the top, 40 in the middle and 0 at the bottom.
    float y = box.yMax() - h;
    if (style.vertical == VerticalAlign::Middle) y = box.y + (box.height - h) * 0.5f;
    if (style.vertical == VerticalAlign::Bottom) y = box.y;
    // Whole pixels keep glyphs sharp.
    x = std::round(x);
    y = std::round(y);
    const Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    DrawQuad(*texture, corners, Rect(), style.color);
}

void Canvas2D::PushTransform(const Affine2D& local) {
    transforms_.push_back(transform_);
    // The local transform is applied to points first, then the outer one, so nested pushes are
    // relative to their parent.
    transform_ = transform_ * local;
}

void Canvas2D::PopTransform() {
    // A pop without a matching push is ignored.
    if (transforms_.empty()) return;
    transform_ = transforms_.back();
    transforms_.pop_back();
}

void Canvas2D::ApplyClip() {
    // Quads queued so far belong to the previous clip and must be drawn before it changes.
    batch_.Flush();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(batch_.renderer(), nullptr);
        return;
    }
    const Rect& c = clips_.back();
    // SDL wants the top edge in y-down pixels: a clip from y 100 to 150 on a height of 600 starts
    // at 450.
    SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(height_ - c.yMax())),
               static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
    if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
    SDL_RenderSetClipRect(batch_.renderer(), &r);
}

void Canvas2D::PushClip(const Rect& screenRect) {
    // Clips are in y-up canvas coordinates and the current transform is not applied to them.
    Rect r = screenRect;
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        const float x0 = std::max(r.xMin(), o.xMin()), y0 = std::max(r.yMin(), o.yMin());
        const float x1 = std::min(r.xMax(), o.xMax()), y1 = std::min(r.yMax(), o.yMax());
        // Rectangles that do not overlap would give negative sizes: x ranges 0..10 and 20..30
        // yield x0 20 and x1 10, which the clamp turns into a width of 0.
        r = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
    }
    // The stored entry is already the intersection with its parents, so PopClip only has to
    // reapply the one beneath.
    clips_.push_back(r);
    ApplyClip();
}

void Canvas2D::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip();
}

void Canvas2D::Flush() {
    batch_.Flush();
}

void Canvas2D::Reset() {
    transform_ = Affine2D::Identity();
    transforms_.clear();
    // Without an active clip there is nothing to undo in the renderer, and the flush is spared.
    if (!clips_.empty()) {
        clips_.clear();
        ApplyClip();
    }
}

}  // namespace engine
