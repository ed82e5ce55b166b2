#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A scroll area: dragging moves its `content` rectangle inside the `viewport` (its own rectangle
// when not set) along the enabled axes. Clamped movement keeps the viewport inside the content
// (content smaller than the viewport stays where its pivot puts it); with inertia the content
// glides on after release, slowing by `decelerationRate` per second. Elastic is treated as Clamped.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Raised with the normalised position whenever the content moves.
    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool isDragging() const { return dragging_; }
    // 0 at the left (bottom), 1 at the right (top) end of the scroll range.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* viewRect() const;
    // Content bounds and viewport bounds in the content's parent space.
    bool Bounds(Rect& contentBounds, Rect& viewBounds) const;
    // How far the content must move to be within bounds if it moved by `delta`.
    Vector2 ClampOffset(const Vector2& delta) const;
    void SetContentPosition(Vector2 position);
    bool CursorInContentParent(const Vector2& screen, Vector2& local) const;

    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Vector2 velocity_;
    bool dragging_ = false;
    int dragPointer_ = 0;
};

}  // namespace engine
