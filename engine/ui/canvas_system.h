#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/core/scene_system.h"
#include "engine/core/vector2.h"

namespace engine {

class Canvas;
class Canvas2D;
class CanvasLayout;
class Graphic;
class Renderer;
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

// The scene's UI: keeps the enabled root canvases, fits them to the screen every frame before
// drawing and runs their layout when something it depends on changed, lists their graphics in draw
// order for drawing and hit tests, and draws them as an overlay of the scene's renderer (over
// everything the cameras draw).
class CanvasSystem : public SceneSystem {
public:
    explicit CanvasSystem(Scene& scene);
    ~CanvasSystem() override;

    // The screen the canvases cover, in pixels (the renderer keeps Screen up to date).
    Vector2 screenSize() const;

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Root canvases, bottom first: by sorting order, then in the order they were enabled.
    std::vector<Canvas*> Canvases() const;

    // Fits every canvas to the screen, runs layout where something changed and brings control
    // tints up to date.
    void UpdateCanvases();
    // Layout passes run so far, over all canvases.
    uint64_t layoutPasses() const { return layoutPasses_; }
    // Graphics of every canvas, bottom first.
    void CollectGraphics(std::vector<UiGraphicEntry>& out) const;
    // Draws every canvas, bottom first (the renderer's overlay calls it after the cameras).
    void Draw(Canvas2D& canvas) const;

    void Render(Scene& scene) override;

private:
    struct Entry {
        Ref<Canvas> canvas;
        std::unique_ptr<CanvasLayout> layout;
    };
    CanvasLayout* LayoutOf(const Canvas* canvas);

    Scene& scene_;
    std::vector<Entry> canvases_;
    uint64_t layoutPasses_ = 0;
    // The renderer drawing us, and a flag our overlay checks in case we go first.
    Renderer* renderer_ = nullptr;
    uint64_t overlay_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
