#pragma once

#include "engine/core/component.h"
#include "engine/core/vector2.h"

namespace engine {

class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

// The root of a screen-space UI: its rectangle covers the screen, measured in canvas units (one
// unit is one pixel at scale factor 1), and the world positions of everything under it are screen
// pixels with the origin at the bottom left. With ScaleWithScreenSize the scale factor follows the
// screen against `referenceResolution`, matching its width (0), its height (1) or between.
// Canvases draw, and take pointers, by `sortingOrder` (higher on top), then in the order they
// were enabled; a canvas under another canvas is simply part of it.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    // ConstantPixelSize: canvas units per pixel inverse (2 makes everything twice as large).
    float scaleFactor = 1;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0;

    // The factor in force for a screen of `screen` pixels.
    float ScaleFor(const Vector2& screen) const;
    // The one in force now.
    float effectiveScale() const { return effectiveScale_; }
    // Canvas size in canvas units.
    Vector2 size() const;
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;
    // Places the canvas over a screen of `screen` pixels.
    void Fit(const Vector2& screen);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float effectiveScale_ = 1;
};

}  // namespace engine
