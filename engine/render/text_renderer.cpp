/*
 * Draws a string as one textured quad, placed by alignment and anchor around the local origin and
 * carried into the world by the object's matrix.
 */
#include "engine/render/text_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_cache.h"

namespace engine {

void TextRenderer::Draw(RenderContext& context) {
    if (text.empty()) return;
    auto texture = context.text.Get(text, fontSize, 0, alignment);
    if (!texture) return;
    const float w = texture->width() * characterSize;
    const float h = texture->height() * characterSize;
    // For w = 2, Left starts at 0, Center at -1 and Right at -2, so right-aligned text ends at the
    // origin.
    const float x0 = alignment == HorizontalAlign::Left     ? 0
                     : alignment == HorizontalAlign::Center ? -w * 0.5f
                                                            : -w;
    // Bottom spans 0 to h and Top spans -h to 0: the named edge rests on the origin, with y
    // pointing up.
    const float y0 = anchor == VerticalAlign::Bottom   ? 0
                     : anchor == VerticalAlign::Middle ? -h * 0.5f
                                                       : -h;
    const Rect whole(0, 0, static_cast<float>(texture->width()),
                     static_cast<float>(texture->height()));
    SpriteRenderer::DrawTexturedQuad(context, *texture, whole, {x0, y0}, {x0 + w, y0 + h},
                                     transform()->localToWorldMatrix(), false, false,
                                     color * material.tint());
}

}  // namespace engine
