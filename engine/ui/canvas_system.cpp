/*
 * Keeps the registered canvases with their layouts, and draws the root ones through a renderer
 * overlay. Each Render call fits the canvases and updates layout and controls, then attaches the
 * overlay if the renderer has changed. Drawing flattens the object trees into a list of graphics
 * with their inherited alpha, raycast and clip state, then paints that list in order.
 */
#include "engine/ui/canvas_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/scene.h"
#include "engine/render/canvas2d.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// What the objects above pass down. It travels by value, so a group or mask affects its own
// subtree and not its siblings.
struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    // Rectangles that do not overlap become empty instead of inverted: x ranges 0..10 and 20..30
    // give xMin 20 and xMax 20.
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Adds an object's graphics before those of its children, so children are drawn on top of their
// parent and later siblings on top of earlier ones.
void CollectUnder(const Transform* t, Inherited state, std::vector<UiGraphicEntry>& out) {
    const GameObject* object = t->gameObject();
    if (!object->activeInHierarchy() || object->IsDestroying()) return;
    for (const auto& c : object->components()) {
        if (!c->enabled()) continue;
        if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            // Resets alpha and raycasts only; a clip from a mask above stays in force.
            if (group->ignoreParentGroups) {
                state.alpha = 1;
                state.blocksRaycasts = true;
            }
            state.alpha *= Mathf::Clamp01(group->alpha);
            state.blocksRaycasts &= group->blocksRaycasts;
        } else if (auto* mask = dynamic_cast<const RectMask2D*>(c.get())) {
            const Rect bounds = mask->ScreenBounds();
            state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
            state.clipped = true;
        }
    }
    // A second pass, so that groups and masks apply to graphics on the same object even when they
    // come later in its component list.
    for (const auto& c : object->components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->enabled()) continue;
        out.push_back({graphic, state.alpha, state.blocksRaycasts, state.clipped, state.clip});
    }
    for (const Transform* child : t->children()) CollectUnder(child, state, out);
}

}  // namespace

CanvasSystem::CanvasSystem(Scene& scene) : scene_(scene) {}

CanvasSystem::~CanvasSystem() {
    *alive_ = false;
}

Vector2 CanvasSystem::screenSize() const {
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

// A canvas that is already listed keeps its place and its layout. Entries whose canvas is gone are
// dropped on the way.
void CanvasSystem::Register(Canvas* canvas) {
    std::erase_if(canvases_, [](const Entry& e) { return !e.canvas; });
    if (!LayoutOf(canvas))
        canvases_.push_back({Ref<Canvas>(canvas), std::make_unique<CanvasLayout>()});
}

void CanvasSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_,
                  [canvas](const Entry& e) { return !e.canvas || e.canvas.get() == canvas; });
}

CanvasLayout* CanvasSystem::LayoutOf(const Canvas* canvas) {
    for (const Entry& e : canvases_)
        if (e.canvas.get() == canvas) return e.layout.get();
    return nullptr;
}

std::vector<Canvas*> CanvasSystem::Canvases() const {
    std::vector<Canvas*> out;
    for (const Entry& e : canvases_) {
        Canvas* c = e.canvas.get();
        // A canvas nested in another is left out because the walk from its root already reaches
        // its graphics.
        if (c && c->isActiveAndEnabled() && !c->IsDestroying() && c->isRootCanvas())
            out.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder stay in the order they were registered.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void CanvasSystem::UpdateCanvases() {
    for (Canvas* canvas : Canvases()) {
        // Must come before the layout update, which reads the size and place that Fit sets.
        canvas->Fit(screenSize());
        CanvasLayout* layout = LayoutOf(canvas);
        if (!layout) continue;
        if (layout->Update(*canvas->transform())) ++layoutPasses_;
        layout->RefreshControls();
    }
}

void CanvasSystem::CollectGraphics(std::vector<UiGraphicEntry>& out) const {
    out.clear();
    for (Canvas* canvas : Canvases()) CollectUnder(canvas->transform(), Inherited{}, out);
}

void CanvasSystem::Draw(Canvas2D& canvas) const {
    std::vector<UiGraphicEntry> entries;
    CollectGraphics(entries);
    const Rect* clip = nullptr;
    for (const UiGraphicEntry& e : entries) {
        // Points into `entries`, which must not change while the loop runs.
        const Rect* wanted = e.clipped ? &e.clip : nullptr;
        // Clips are compared by value, so a run of graphics under equal clips shares one push. At
        // most one clip is pushed at a time, since each already includes the masks above it.
        if (wanted != clip && !(wanted && clip && *wanted == *clip)) {
            if (clip) canvas.PopClip();
            if (wanted) canvas.PushClip(*wanted);
            clip = wanted;
        }
        e.graphic->Draw(canvas, e.graphic->DrawColor(e.alpha));
    }
    if (clip) canvas.PopClip();
}

void CanvasSystem::Render(Scene&) {
    UpdateCanvases();
    Renderer* renderer = scene_.FindSystem<Renderer>();
    // The overlay is added once per renderer, not once per frame; it calls Draw, which collects
    // the graphics anew.
    if (renderer == renderer_) return;
    renderer_ = renderer;
    if (!renderer) return;
    // The renderer may still hold the callback after this system is destroyed. The flag is then
    // expired or false, and the lambda returns without touching `this`.
    std::weak_ptr<bool> alive = alive_;
    overlay_ = renderer->AddOverlay([this, alive](Canvas2D& canvas) {
        if (auto flag = alive.lock(); flag && *flag) Draw(canvas);
    });
}

}  // namespace engine
