/*
 * Fits a root canvas to the screen: ScaleFor picks the scale, and Fit applies it and sizes the
 * rectangle in canvas units. Awake does this once at the start, and CanvasSystem repeats it before
 * each layout pass for the canvases registered by OnEnable.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// With reference 1280x720, a 2560x720 screen and match 0.5, the logs are 1 and 0, so the result is
// 2^0.5, about 1.41. Sizes of zero or less give 1, since they have no usable ratio or logarithm.
float Canvas::ScaleFor(const Vector2& screen) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    // Interpolated in log space so that matching halfway treats doubling and halving alike.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vector2 Canvas::size() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect().size() : Vector2::Zero();
}

// Looks at every ancestor, not just the parent, and does not ask whether the canvas found there is
// enabled.
bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parentObject(); o; o = o->parentObject())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Canvas::Fit(const Vector2& screen) {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    effectiveScale_ = ScaleFor(screen);
    const float s = effectiveScale_;
    Transform* t = transform();
    // Here and below, values are set only when they differ, so repeating Fit for an unchanged
    // screen calls no setters.
    if (t->localScale() != Vector3(s, s, 1)) t->SetLocalScale(Vector3(s, s, 1));
    if (t->localRotation() != Quaternion::Identity()) t->SetLocalRotation(Quaternion::Identity());
    // A 1920x1080 screen at scale 1.5 gives 1280x720 units, which the local scale turns back into
    // screen pixels.
    const Vector2 units(screen.x / s, screen.y / s);
    if (rt->anchorMin() != Vector2::Zero() || rt->anchorMax() != Vector2::Zero())
        rt->SetAnchors(Vector2::Zero(), Vector2::Zero());
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot(Vector2(0.5f, 0.5f));
    if (rt->sizeDelta() != units) rt->SetSizeDelta(units);
    // The centre of the screen; a canvas under a plain object is placed in world space.
    const Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, t->position().z);
    if (t->position() != centre) t->SetPosition(centre);
    rt->Refresh();
}

void Canvas::Awake() {
    RectTransform::EnsureOn(gameObject());
    CanvasSystem& system = scene()->GetSystem<CanvasSystem>();
    // A canvas takes pointers without further setup.
    scene()->GetSystem<EventSystem>();
    // Gives the canvas its scale and size before the first frame is rendered.
    Fit(system.screenSize());
}

void Canvas::OnEnable() {
    scene()->GetSystem<CanvasSystem>().Register(this);
}

void Canvas::OnDisable() {
    // Looks the system up and accepts null, where OnEnable relies on GetSystem to supply it.
    if (CanvasSystem* system = scene()->FindSystem<CanvasSystem>()) system->Unregister(this);
}

}  // namespace engine
