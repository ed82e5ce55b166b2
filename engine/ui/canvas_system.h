#pragma once

#include <vector>

#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/core/scene_system.h"
#include "engine/core/vector2.h"

namespace engine {

class Canvas;
class Graphic;
class Scene;

// A graphic with what it inherits from above: the product of the canvas groups' alpha, whether
// they let pointers hit it, and the screen rectangle masks clip it to.
struct UiGraphicEntry {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

// The scene's UI: keeps the enabled root canvases, fits them to the screen and runs their layout
// every frame before drawing, and lists their graphics in draw order for drawing and hit tests.
class CanvasSystem : public SceneSystem {
public:
    explicit CanvasSystem(Scene& scene);
    ~CanvasSystem() override;

    // The screen the canvases cover, in pixels.
    Vector2 screenSize() const { return screenSize_; }
    void SetScreenSize(const Vector2& size) { screenSize_ = size; }

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Root canvases, bottom first: by sorting order, then in the order they were enabled.
    std::vector<Canvas*> Canvases() const;

    // Fits every canvas to the screen, runs layout and brings control tints up to date.
    void UpdateCanvases();
    // Graphics of every canvas, bottom first.
    void CollectGraphics(std::vector<UiGraphicEntry>& out) const;

    void Render(Scene& scene) override;

private:
    Scene& scene_;
    std::vector<Ref<Canvas>> canvases_;
    Vector2 screenSize_{1280, 720};
};

}  // namespace engine
