#pragma once

namespace publisher {

// The screen size the native side measures ad rectangles in. The app sets it from its window;
// a phone-sized portrait screen until then.
class KitScreen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace publisher
