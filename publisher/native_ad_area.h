#pragma once

#include <array>

#include "engine/core/rect.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace engine {
class RectTransform;
}

namespace publisher {

// The UI rectangle in which a native ad is shown: its four corners in world space, in the order
// bottom-left, top-left, top-right, bottom-right (as a UI rect transform reports them).
struct NativeAdArea {
    std::array<engine::Vector3, 4> worldCorners;

    // An area on a screen-overlay canvas, where world units are screen pixels.
    static NativeAdArea FromScreenRect(const engine::Rect& rect) {
        return {
            {engine::Vector3(rect.xMin(), rect.yMin()), engine::Vector3(rect.xMin(), rect.yMax()),
             engine::Vector3(rect.xMax(), rect.yMax()), engine::Vector3(rect.xMax(), rect.yMin())}};
    }
    // A UI rectangle as it is placed now (rotation, scale and the canvas's scale included).
    static NativeAdArea FromRectTransform(const engine::RectTransform& rect);
};

// What a camera offers the native-ad call: world points to screen pixels, origin at the bottom
// left of the screen.
class ScreenProjector {
public:
    virtual ~ScreenProjector() = default;
    virtual engine::Vector2 WorldToScreenPoint(const engine::Vector3& world) const = 0;
};

}  // namespace publisher
