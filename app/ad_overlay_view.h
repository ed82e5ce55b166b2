#pragma once

namespace engine {
class Canvas2D;
}

namespace publisher::sim {
class SimAdOverlay;
}

namespace app {

// Draws the simulated publisher's ad over the game: a dimmed screen, a card naming the ad and its
// placement, and the seconds left before it closes by itself.
void DrawAdOverlay(const publisher::sim::SimAdOverlay& overlay, engine::Canvas2D& canvas);

}  // namespace app
