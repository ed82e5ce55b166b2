/*
 * Paints the overlay's current state onto the canvas and keeps nothing between calls. The boxes
 * are fractions of the canvas, so they follow its size, while the text sizes are fixed.
 */
#include "app/ad_overlay_view.h"

#include <cmath>
#include <string>

#include "engine/render/canvas2d.h"
#include "engine/render/text_style.h"
#include "publisher/sim/sim_ad_overlay.h"

namespace app {

void DrawAdOverlay(const publisher::sim::SimAdOverlay& overlay, engine::Canvas2D& canvas) {
    if (!overlay.shown()) return;
    const float w = static_cast<float>(canvas.width());
    const float h = static_cast<float>(canvas.height());
    canvas.FillRect(engine::Rect{0, 0, w, h}, engine::Color{0, 0, 0, 0.7f});
    // The margins are equal on opposite sides, which centres the card: on a 1280 by 720 canvas it
    // starts at 256, 180 and measures 768 by 360.
    const engine::Rect card{w * 0.2f, h * 0.25f, w * 0.6f, h * 0.5f};
    canvas.FillRect(card, engine::Color{0.95f, 0.93f, 0.85f, 1});
    const bool rewarded = overlay.kind() == publisher::sim::SimAdKind::Rewarded;
    engine::TextStyle title;
    title.size = 40;
    title.color = engine::Color{0.15f, 0.15f, 0.2f, 1};
    title.horizontal = engine::HorizontalAlign::Center;
    title.vertical = engine::VerticalAlign::Middle;
    canvas.DrawText(
        rewarded ? "Rewarded ad" : "Ad",
        engine::Rect{card.x, card.y + card.height * 0.5f, card.width, card.height * 0.4f}, title);
    engine::TextStyle detail = title;
    detail.size = 22;
    std::string line = overlay.position().empty() ? std::string() : overlay.position() + " - ";
    // Rounded up, so 4.2 seconds left reads as 5 and a 0 shows only when no time is left.
    line += "closes in " + std::to_string(static_cast<int>(std::ceil(overlay.remaining()))) + " s";
    canvas.DrawText(
        line, engine::Rect{card.x, card.y + card.height * 0.1f, card.width, card.height * 0.3f},
        detail);
}

}  // namespace app
