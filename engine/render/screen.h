#pragma once

namespace engine {

// Size of the drawing surface in pixels (the window's drawable area or the offscreen image). The
// renderer keeps it current; without one it stays at the size last set (1280 x 720 at start).
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
