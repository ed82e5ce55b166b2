/*
 * Keeps each object's local pose and derives the world pose from the parent chain. Setters store
 * local values and then call MarkDirty, which invalidates the cached world matrix of the whole
 * subtree; localToWorldMatrix rebuilds it on the next read. World setters first convert their
 * input into the parent's space. A link exists twice, as parent_ and as an entry in the parent's
 * children_, and both sides have to change together.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace engine {

// Visits the whole subtree even where it is already dirty: hasChanged may have been cleared by its
// consumer while worldDirty_ is still set.
void Transform::MarkDirty() {
    hasChanged = true;
    worldDirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The parent's call refreshes its own matrix first, so a read deep in the tree rebuilds
        // the stale ancestors on the way.
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& r) {
    localRotation_ = r.Normalized();
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& r) {
    localPosition_ = p;
    localRotation_ = r.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return Vector3(m(0, 3), m(1, 3), m(2, 3));
}

Quaternion Transform::rotation() const {
    Quaternion r = localRotation_;
    // Each ancestor multiplies from the left, so the child's own rotation applies first and the
    // topmost one last.
    for (const Transform* p = parent_; p; p = p->parent_) r = p->localRotation_ * r;
    return r;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& r) {
    // World rotation is parent * local, so local is inverse(parent) * world.
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * r : r);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(p);
        localRotation_ = (parent_->rotation().Inverse() * r).Normalized();
    } else {
        localPosition_ = p;
        localRotation_ = r.Normalized();
    }
    MarkDirty();
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return localToWorldMatrix().Inverse().MultiplyPoint3x4(p);
}

// Does not mark anything dirty; the caller does that once the new link is in place.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world pose depends on the old chain, so it is read before the links change.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Transform* old = parent_;
    DetachFromParent();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (worldPositionStays) {
        localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent ? (parent->rotation().Inverse() * worldRot).Normalized() : worldRot;
        Vector3 ps = parent ? parent->lossyScale() : Vector3::One();
        // An axis on which the parent's scale is 0 can't be divided out and keeps the world value.
        // World scale 2 under a parent scale of 4 gives 0.5; under 0 it stays 2.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ =
            Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
    }
    MarkDirty();
    // Told last, so the scene sees the new parent and a pose already marked as changed.
    if (GameObject* go = gameObject(); go && go->scene()) go->scene()->OnParentChanged(this, old);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

// An empty path returns this transform. Among children with equal names the first in sibling order
// wins, with no second try if the rest of the path fails below it.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "Arm//Hand" and "./Arm/Hand/" both mean "Arm/Hand".
        if (part.empty() || part == ".") continue;
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    // A root's index is its place among the scene's roots, or 0 if it has no scene or isn't listed
    // there.
    if (!parent_) {
        if (GameObject* go = gameObject(); go && go->scene()) {
            const auto& roots = go->scene()->roots();
            auto it = std::find(roots.begin(), roots.end(), this);
            return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
        }
        return 0;
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

// The index counts positions after this child is taken out: with A, B, C, moving A to 1 gives B,
// A, C. Does nothing without a parent.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // One past the end on purpose: with 3 children it passes 3, which the clamp turns into 2, the
    // last place.
    SetSiblingIndex(parent_ ? parent_->childCount() : 0);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// A transform counts as its own child here. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

}  // namespace engine
