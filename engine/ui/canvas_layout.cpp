#include "engine/ui/canvas_layout.h"

#include <cstring>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

bool TakesPart(const GameObject* object) {
    return object->activeInHierarchy() && !object->IsDestroying();
}

void Put(std::vector<float>& out, const Vector2& v) {
    out.push_back(v.x);
    out.push_back(v.y);
}

// Bit for bit, so that an unchanged NaN counts as unchanged.
bool Same(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

}  // namespace

// Instance ids are never reused, so an equal shape means the very same objects and components:
// the plan's pointers stay valid as long as the shape does. Each object is its id with whether it
// takes part; one that does follows with its component count, each component's id with whether it
// is enabled, its child count and its children.
void CanvasLayout::ReadShape(const Transform* t, std::vector<uint64_t>& out) {
    const GameObject* object = t->gameObject();
    const bool takesPart = TakesPart(object);
    out.push_back(object->InstanceId() << 1 | (takesPart ? 1 : 0));
    if (!takesPart) return;
    const auto& components = object->components();
    out.push_back(components.size());
    for (const auto& c : components) out.push_back(c->InstanceId() << 1 | (c->enabled() ? 1 : 0));
    out.push_back(t->children().size());
    for (const Transform* child : t->children()) ReadShape(child, out);
}

// ReadShape's walk, comparing as it goes instead of writing (the common case: nothing changed).
bool CanvasLayout::SameShape(const Transform* t, size_t& at) const {
    auto next = [&](uint64_t v) { return at < shape_.size() && shape_[at++] == v; };
    const GameObject* object = t->gameObject();
    const bool takesPart = TakesPart(object);
    if (!next(object->InstanceId() << 1 | (takesPart ? 1 : 0))) return false;
    if (!takesPart) return true;
    const auto& components = object->components();
    if (!next(components.size())) return false;
    for (const auto& c : components)
        if (!next(c->InstanceId() << 1 | (c->enabled() ? 1 : 0))) return false;
    if (!next(t->children().size())) return false;
    for (const Transform* child : t->children())
        if (!SameShape(child, at)) return false;
    return true;
}

void CanvasLayout::Plan(Transform& root) {
    LayoutRebuilder::Collect(root, nodes_);
    // What the fitters and groups read: the sizes asked for on a fitter's own object and on each
    // direct child of a group.
    std::vector<bool> read(nodes_.size(), false);
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const LayoutNode& node = nodes_[i];
        for (const ContentSizeFitter* fitter : node.fitters)
            if (fitter->enabled()) read[i] = true;
        if (node.parent < 0) continue;
        for (const LayoutGroup* group : nodes_[node.parent].groups)
            if (group->enabled()) read[i] = true;
    }
    watched_.clear();
    watchedElements_.clear();
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (!read[i]) continue;
        for (const LayoutNode::Provider& p : nodes_[i].providers) {
            if (!p.component->enabled()) continue;
            watched_.push_back(p);
            if (auto* element = dynamic_cast<LayoutElement*>(p.component))
                watchedElements_.push_back(element);
        }
    }
    controls_.clear();
    groupLevels_.clear();
    root_ = &root;
    CollectControls(&root, -1);
}

void CanvasLayout::CollectControls(const Transform* t, int level) {
    const GameObject* object = t->gameObject();
    if (!TakesPart(object)) return;
    int own = -1;
    for (const auto& c : object->components()) {
        auto* group = dynamic_cast<CanvasGroup*>(c.get());
        if (!group) continue;
        if (own < 0) {
            groupLevels_.push_back({{}, level});
            own = static_cast<int>(groupLevels_.size()) - 1;
        }
        groupLevels_[own].groups.push_back(group);
    }
    if (own >= 0) level = own;
    for (const auto& c : object->components())
        if (auto* control = dynamic_cast<Selectable*>(c.get()))
            controls_.push_back({control, level});
    for (const Transform* child : t->children()) CollectControls(child, level);
}

void CanvasLayout::ReadInputs(std::vector<float>& out) const {
    out.clear();
    for (const LayoutNode& node : nodes_) {
        const RectTransform& rt = *node.rect;
        Put(out, rt.anchorMin());
        Put(out, rt.anchorMax());
        Put(out, rt.pivot());
        Put(out, rt.sizeDelta());
        // The placed position: it moves with the anchored position and with direct moves.
        const Vector3 local = rt.transform()->localPosition();
        out.push_back(local.x);
        out.push_back(local.y);
        for (const ContentSizeFitter* fitter : node.fitters) {
            out.push_back(static_cast<float>(fitter->horizontalFit));
            out.push_back(static_cast<float>(fitter->verticalFit));
        }
        for (const LayoutGroup* group : node.groups) group->AppendLayoutSettings(out);
    }
    for (const LayoutNode::Provider& p : watched_) {
        const LayoutProvider& provider = *p.provider;
        for (int axis = 0; axis < 2; ++axis) {
            out.push_back(provider.LayoutMin(axis));
            out.push_back(provider.LayoutPreferred(axis));
            out.push_back(provider.LayoutFlexible(axis));
        }
        out.push_back(static_cast<float>(provider.layoutPriority()));
    }
    for (const LayoutElement* element : watchedElements_)
        out.push_back(element->ignoreLayout ? 1.0f : 0.0f);
}

bool CanvasLayout::Update(Transform& root) {
    size_t at = 0;
    if (!planned_ || !SameShape(&root, at) || at != shape_.size()) {
        shape_.clear();
        ReadShape(&root, shape_);
        Plan(root);
        planned_ = true;
        rested_ = false;
    }
    ReadInputs(inputsNow_);
    if (rested_ && Same(inputsNow_, inputs_)) return false;
    LayoutRebuilder::Run(nodes_);
    ReadInputs(inputs_);
    rested_ = Same(inputs_, inputsNow_);
    return true;
}

// As CanvasGroup::InteractableFor: from the control upwards, every enabled group counts, and an
// object whose group ignores its parents is the last one asked.
bool CanvasLayout::GroupsAllow(int level, bool& outsideAsked, bool& outside) const {
    bool allowed = true;
    for (; level >= 0; level = groupLevels_[level].above) {
        bool stop = false;
        for (const CanvasGroup* group : groupLevels_[level].groups) {
            if (!group->enabled()) continue;
            allowed &= group->interactable;
            stop |= group->ignoreParentGroups;
        }
        if (stop) return allowed;
    }
    if (!outsideAsked) {
        const Transform* parent = root_ ? root_->parent() : nullptr;
        outside = !parent || CanvasGroup::InteractableFor(parent->gameObject());
        outsideAsked = true;
    }
    return allowed && outside;
}

void CanvasLayout::RefreshControls() const {
    bool outsideAsked = false, outside = true;
    for (const Control& c : controls_)
        if (c.control->enabled())
            c.control->UpdateVisualState(GroupsAllow(c.level, outsideAsked, outside));
}

}  // namespace engine
