/*
 * Computes a rectangle from its anchors, pivot, size delta and parent rectangle, and keeps it in
 * step with the Transform's local position in both directions. Setters first let Sync turn a
 * direct move into anchored position, then change their fields and end in Refresh, where Apply
 * writes the Transform and a changed frame is passed on to the children. The size is not stored:
 * rect() works it out through the chain of parent rectangles.
 */
#include "engine/ui/rect_transform.h"

#include <memory>

#include "engine/core/game_object.h"

namespace engine {

namespace {

float& AxisOf(Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

// u, v of `p` in the parallelogram from `origin` along `e1` and `e2`; false when it is flat.
bool Parallelogram(const Vector2& origin, const Vector2& e1, const Vector2& e2, const Vector2& p,
                   float& u, float& v) {
    const float det = Vector2::Cross(e1, e2);
    if (det == 0 || !std::isfinite(det)) return false;
    const Vector2 d = p - origin;
    // With d = u * e1 + v * e2, crossing with e2 cancels the v term and crossing with e1 cancels
    // the u term.
    u = Vector2::Cross(d, e2) / det;
    v = Vector2::Cross(e1, d) / det;
    return std::isfinite(u) && std::isfinite(v);
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform()->parent();
    if (!parent) return nullptr;
    // Looked up again when the parent changes or its rectangle is gone for good (a parent that
    // has none is asked every time: one may be added).
    if (parent != lookedUpParent_ || !parentRect_) {
        lookedUpParent_ = parent;
        parentRect_.Reset(parent->GetComponent<RectTransform>());
    }
    return parentRect_.get();
}

Vector2 RectTransform::parentSize() const {
    RectTransform* parent = parentRect();
    // Without a parent rectangle the anchors add nothing, and the size is the size delta alone.
    return parent ? parent->rect().size() : Vector2::Zero();
}

Rect RectTransform::rect() const {
    // In a parent 800 wide, anchors 0.25 to 0.75 span 400; a size delta of 20 makes the width 420,
    // and pivot 0.5 puts the left edge at -210.
    const Vector2 size = Vector2::Scale(parentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return Vector2::Zero();
    const Rect frame = parent->rect();
    // The pivot picks the point between the two anchors. In a parent running from -400 to 400,
    // anchors 0.25 to 0.75 with pivot 0 give -400 + 800 * 0.25 = -200.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return frame.min() + Vector2::Scale(frame.size(), anchor);
}

uint64_t RectTransform::ParentId() const {
    Transform* parent = transform()->parent();
    return parent ? parent->InstanceId() : 0;
}

// Works on mutable fields so that const getters can call it. If Apply wrote 120 from reference 100
// and the Transform now stands at 150, the anchored position becomes 50. An unchanged local
// position leaves everything as it is, even under a new parent.
void RectTransform::Sync() const {
    if (!applied_) return;
    const Vector3 lp = transform()->localPosition();
    const Vector2 local(lp.x, lp.y);
    if (local.x == appliedLocal_.x && local.y == appliedLocal_.y) return;
    // Moved directly: measured from the reference point in force when we last placed it, unless
    // it has a new parent (SetParent keeping the world pose), whose frame then counts.
    const uint64_t parent = ParentId();
    // Measuring from the current reference under the same parent would mix a parent resize into
    // the anchored position.
    const Vector2 reference = parent == appliedParent_ ? appliedReference_ : AnchorReference();
    anchoredPosition_ = local - reference;
    appliedLocal_ = local;
    appliedReference_ = reference;
    appliedParent_ = parent;
}

void RectTransform::Apply() {
    const Vector2 reference = AnchorReference();
    const Vector2 local = reference + anchoredPosition_;
    const Vector3 lp = transform()->localPosition();
    // Writes only on a difference, and keeps z, which the rectangle does not control.
    if (lp.x != local.x || lp.y != local.y)
        transform()->SetLocalPosition(Vector3(local.x, local.y, lp.z));
    applied_ = true;
    appliedLocal_ = local;
    appliedReference_ = reference;
    appliedParent_ = ParentId();
}

void RectTransform::Refresh() {
    Sync();
    Apply();
    const Rect frame = rect();
    // The frame is in local space, so a mere move stops here: the children travel with the
    // Transform. A new size or pivot changes the frame and goes on down.
    if (childFrameValid_ && frame == childFrame_) return;
    childFrame_ = frame;
    childFrameValid_ = true;
    for (Transform* child : transform()->children())
        if (RectTransform* rt = child->GetComponent<RectTransform>()) rt->Refresh();
}

void RectTransform::Changed(bool frameChanged) {
    // Forces the children to be placed again even if the frame comes out equal.
    if (frameChanged) childFrameValid_ = false;
    Refresh();
}

RectTransform* RectTransform::EnsureOn(GameObject* object) {
    if (RectTransform* rt = object->GetComponent<RectTransform>()) return rt;
    auto rt = std::make_unique<RectTransform>();
    // Awake reads this flag, so it is set before the object takes the component over.
    rt->adoptTransform_ = true;
    RectTransform* raw = rt.get();
    object->AddComponentObject(std::move(rt));
    return raw;
}

void RectTransform::Awake() {
    if (adoptTransform_) {
        adoptTransform_ = false;
        const Vector3 lp = transform()->localPosition();
        // The inverse of Apply's sum, so the Apply below arrives at the position the object
        // already has.
        anchoredPosition_ = Vector2(lp.x, lp.y) - AnchorReference();
    }
    Apply();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

// With anchored position 10, size delta 100 and pivot 0.5, offsetMin is -40 and offsetMax is 60.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::Assign(Vector2& field, const Vector2& value, bool frameChanged) {
    Sync();
    field = value;
    Changed(frameChanged);
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    Assign(anchorMin_, v, true);
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    Assign(anchorMax_, v, true);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    // Must run before the first anchor is written, because after a change of parent Sync reads the
    // old anchors through AnchorReference. The Sync inside Assign then finds nothing moved.
    Sync();
    anchorMin_ = min;
    Assign(anchorMax_, max, true);
}

void RectTransform::SetPivot(const Vector2& v) {
    Assign(pivot_, v, true);
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    Assign(anchoredPosition_, v, false);
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    Assign(sizeDelta_, v, true);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    // offsetMin() also syncs. Going from offsets -40 and 60 to a minimum of -20 at pivot 0.5
    // shifts by 20: size delta 100 becomes 80, anchored position 10 becomes 20, and offsetMax
    // stays 60.
    const Vector2 shift = v - offsetMin();
    sizeDelta_ -= shift;
    anchoredPosition_ += Vector2::Scale(shift, Vector2::One() - pivot_);
    Changed(true);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 shift = v - offsetMax();
    sizeDelta_ += shift;
    // Weighted by the pivot, the mirror of SetOffsetMin, which keeps offsetMin in place.
    anchoredPosition_ += Vector2::Scale(shift, pivot_);
    Changed(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    Vector2 stretch = Vector2::Scale(parentSize(), anchorMax_ - anchorMin_);
    // With anchors 0 to 1 in a parent 800 wide, size 300 stores -500, which rect() adds back to
    // 800.
    AxisOf(sizeDelta_, axis) = size - AxisOf(stretch, axis);
    Changed(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    const Axis axis =
        (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    const float anchor = farEdge ? 1.0f : 0.0f;
    AxisOf(anchorMin_, axis) = anchor;
    AxisOf(anchorMax_, axis) = anchor;
    AxisOf(sizeDelta_, axis) = size;
    const float pivot = AxisOf(pivot_, axis);
    // For inset 10, size 100 and pivot 0.5 this gives 60 from the left edge or -60 from the right
    // one. Equal anchors make the size delta the full size.
    AxisOf(anchoredPosition_, axis) = farEdge ? -inset - size * (1 - pivot) : inset + size * pivot;
    Changed(true);
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    const Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    Sync();
    GetLocalCorners(corners);
    for (Vector3& c : corners) c = transform()->TransformPoint(c);
}

bool RectTransform::ScreenFractions(const Vector2& point, float& u, float& v) const {
    Vector3 c[4];
    GetWorldCorners(c);
    const Vector2 origin(c[0]);
    // Corner 3 lies along the width and corner 1 along the height, so u and v follow the
    // rectangle's own axes.
    return Parallelogram(origin, Vector2(c[3]) - origin, Vector2(c[1]) - origin, point, u, v);
}

bool RectTransform::ScreenPointToLocal(const Vector2& point, Vector2& local) const {
    float u, v;
    // `local` is left untouched on failure.
    if (!ScreenFractions(point, u, v)) return false;
    const Rect r = rect();
    local = Vector2(r.xMin() + u * r.width, r.yMin() + v * r.height);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& point) const {
    float u, v;
    // The upper bounds are exclusive, so a point on the edge between two abutting rectangles
    // counts for one of them.
    return ScreenFractions(point, u, v) && u >= 0 && u < 1 && v >= 0 && v < 1;
}

}  // namespace engine
