#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace engine {

void RegisterUiComponents();

// A rectangle laid out inside its parent's rectangle, beside the object's Transform. Anchors are
// fractions of the parent rectangle; the pivot is the point of this rectangle (fractions of its
// size) that the anchored position places, relative to the anchors' reference point. The
// rectangle drives the Transform's local x and y; moving the Transform directly (SetPosition, a
// move tween) moves the anchored position with it.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return sizeDelta_; }
    // Lower-left corner relative to the lower-left anchor, upper-right relative to the upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    void SetSizeDelta(const Vector2& v);
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);
    // Sets the size along one axis whatever the anchors stretch.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // In local space: (0, 0) is the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    // World space; for a screen-space canvas world units are screen pixels.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // Whether the screen point lies inside the rectangle as placed (rotation and scale included).
    bool ContainsScreenPoint(const Vector2& point) const;
    // Screen point to this rectangle's local space; false when the placement is degenerate.
    bool ScreenPointToLocal(const Vector2& point, Vector2& local) const;

    // The parent's rectangle component, if the parent has one.
    RectTransform* parentRect() const;

    // Picks up direct moves of the Transform, then places the Transform from the rectangle, and
    // the children whose frame changed. Run by every layout pass and after every setter.
    void Refresh();

    // The object's rectangle, added when it has none: placed where the object already is.
    static RectTransform* EnsureOn(GameObject* object);

    void Awake() override;

private:
    friend void RegisterUiComponents();

    Vector2 parentSize() const;
    Vector2 AnchorReference() const;
    uint64_t ParentId() const;
    void Sync() const;
    void Apply();
    void Changed(bool frameChanged);
    // Picks up direct moves, sets one field and places the rectangle again.
    void Assign(Vector2& field, const Vector2& value, bool frameChanged);
    // Where a screen point falls as fractions of the placed rectangle's width and height.
    bool ScreenFractions(const Vector2& point, float& u, float& v) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};

    // What Apply last wrote, to tell our own writes from direct moves of the Transform.
    mutable bool applied_ = false;
    mutable Vector2 appliedLocal_;
    mutable Vector2 appliedReference_;
    mutable uint64_t appliedParent_ = 0;
    // Added to an existing object: takes its position instead of moving it.
    bool adoptTransform_ = false;
    // The rectangle the children were last placed against.
    Rect childFrame_;
    bool childFrameValid_ = false;
    // The parent's rectangle as last looked up, for the parent it was looked up on (rect() asks
    // for it all the way up the tree).
    mutable const Transform* lookedUpParent_ = nullptr;
    mutable Ref<RectTransform> parentRect_;
};

}  // namespace engine
