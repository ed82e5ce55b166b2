/*
 * Scrolls a content rectangle by dragging, by inertia or to a normalised position. Content and
 * viewport are compared as boxes in the space of the content's parent, and a change of anchored
 * position is taken as an equal shift of the content's box there. OnBeginDrag records the starting
 * point, OnDrag places the content relative to it, and LateUpdate measures the speed during a drag
 * and glides on afterwards. Moves go through SetContentPosition, which respects the axis switches
 * and raises the event.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

namespace {

float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Along(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Only x and y count on screen: a flat (zero) depth scale may leave z undefined.
bool FiniteOnScreen(const Vector3& v) {
    return IsFinite(Vector3(v.x, v.y));
}

// Bounds of `rect` in the local space of `space` (null: world).
bool BoundsIn(const RectTransform& rect, const Transform* space, Rect& out) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    const Matrix4x4 toSpace = space ? space->worldToLocalMatrix() : Matrix4x4::Identity();
    Vector2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
    for (Vector3 c : corners) {
        if (space) c = toSpace.MultiplyPoint3x4(c);
        // One corner that isn't finite fails the whole query and leaves `out` untouched, so
        // callers skip the move instead of storing a NaN position.
        if (!FiniteOnScreen(c)) return false;
        lo = Vector2::Min(lo, Vector2(c));
        hi = Vector2::Max(hi, Vector2(c));
    }
    out = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    return true;
}

}  // namespace

void ScrollRect::Awake() {
    RectTransform::EnsureOn(gameObject());
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return false;
    const Transform* space = c->transform()->parent();
    return BoundsIn(*c, space, contentBounds) && BoundsIn(*v, space, viewBounds);
}

// Zero means the move is fine as it is, movement is unrestricted or the bounds can't be had. With
// content from 10 to 110 after the move and a viewport from 0 to 50, the gap at the low end gives
// -10.
Vector2 ScrollRect::ClampOffset(const Vector2& delta) const {
    Vector2 offset;
    Rect cb, vb;
    if (movementType == MovementType::Unrestricted || !Bounds(cb, vb)) return offset;
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        const float cMin = Along(cb.min(), axis) + Along(delta, axis);
        const float cSize = Along(cb.size(), axis);
        const float vMin = Along(vb.min(), axis);
        const float vSize = Along(vb.size(), axis);
        // Content 20 wide in a viewport 100 wide, with pivot 0.5, rests with its low edge 40 from
        // the viewport's.
        if (cSize <= vSize) {
            // Too small to scroll: it rests where its pivot places it in the viewport.
            Along(offset, axis) = vMin + (vSize - cSize) * Along(pivot, axis) - cMin;
        } else if (cMin > vMin) {
            Along(offset, axis) = vMin - cMin;
        } else if (cMin + cSize < vMin + vSize) {
            Along(offset, axis) = vMin + vSize - (cMin + cSize);
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // LateUpdate calls this each frame when no drag is on, so without this test listeners would be
    // told of moves that didn't happen.
    if (position == current) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::CursorInContentParent(const Vector2& screen, Vector2& local) const {
    RectTransform* c = content.get();
    if (!c) return false;
    // The screen position serves directly as a world point at depth 0.
    Vector3 p(screen.x, screen.y, 0);
    if (const Transform* parent = c->transform()->parent()) p = parent->InverseTransformPoint(p);
    if (!FiniteOnScreen(p)) return false;
    local = Vector2(p);
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 n;
    Rect cb, vb;
    if (!Bounds(cb, vb)) return n;
    for (int axis = 0; axis < 2; ++axis) {
        const float range = Along(cb.size(), axis) - Along(vb.size(), axis);
        // With content 300 and viewport 100 the range is 200; a content edge 50 below the
        // viewport's gives 0.25. An axis with no range keeps its default.
        if (range > 0) Along(n, axis) = (Along(vb.min(), axis) - Along(cb.min(), axis)) / range;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return;
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        const float range = Along(cb.size(), axis) - Along(vb.size(), axis);
        if (range <= 0) continue;
        // The inverse of normalizedPosition: 0.25 of a range of 200 puts the content's low edge 50
        // below the viewport's.
        const float wantedMin = Along(vb.min(), axis) - Along(position, axis) * range;
        Along(delta, axis) = wantedMin - Along(cb.min(), axis);
    }
    SetContentPosition(content->anchoredPosition() + delta);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    if (!CursorInContentParent(data.position, pointerStart_)) return;
    StopMovement();
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
    dragPointer_ = data.pointerId;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_ || data.pointerId != dragPointer_ || !content) return;
    Vector2 cursor;
    if (!CursorInContentParent(data.position, cursor)) return;
    // Counted from the start of the drag, not from the last event, so movement cut off at an end
    // doesn't build up an error between cursor and content.
    Vector2 position = contentStart_ + (cursor - pointerStart_);
    // ClampOffset works from the present bounds, so it needs the step from the present position,
    // not the whole drag distance.
    position += ClampOffset(position - content->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
    // Another pointer's release must not end this drag.
    if (data.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    // Unscaled time keeps the glide going when game time is slowed or stopped. A step of zero is
    // skipped because the speed is divided by it.
    const float dt = Time::unscaledDeltaTime();
    if (!c || dt <= 0) return;
    const Vector2 current = c->anchoredPosition();
    if (dragging_) {
        if (inertia) {
            const Vector2 measured = (current - previousPosition_) / dt;
            // Smooths uneven pointer steps: at dt 0.02 a fifth of the new speed is blended in. The
            // cap at 1 stops long frames from overshooting.
            velocity_ = Vector2::LerpUnclamped(velocity_, measured, std::min(1.0f, dt * 10));
        }
    } else {
        Vector2 position = current;
        if (inertia && velocity_ != Vector2::Zero()) {
            // The power makes the slowdown independent of frame rate: a rate of 0.135 leaves 13.5%
            // of the speed after one second, however many frames it took.
            velocity_ *= std::pow(decelerationRate, dt);
            for (int axis = 0; axis < 2; ++axis)
                if (std::abs(Along(velocity_, axis)) < 1) Along(velocity_, axis) = 0;
            position += velocity_ * dt;
        } else {
            velocity_ = Vector2::Zero();
        }
        // Runs even without speed, so content left out of bounds by a resize is brought back too.
        const Vector2 offset = ClampOffset(position - current);
        for (int axis = 0; axis < 2; ++axis)
            if (Along(offset, axis) != 0) Along(velocity_, axis) = 0;
        SetContentPosition(position + offset);
    }
    // Read back from the rectangle, since a disabled axis may have ignored the requested position.
    // The next measured speed starts from here.
    previousPosition_ = c->anchoredPosition();
}

}  // namespace engine
