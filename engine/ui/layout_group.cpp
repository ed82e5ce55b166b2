/*
 * Measures a group's children and places them in a row. CalculateLayoutInput combines the child
 * sizes and stores the group's own through SetSizes; SetLayout then sets child positions and,
 * where the group controls them, sizes. Along the row, measuring has to come first, because
 * placement reads the totals back through LayoutMin, LayoutPreferred and LayoutFlexible. Both
 * steps use LayoutChildren and SizesOf, so totals and placed cells follow the same rules. Stored
 * minimum and preferred sizes include padding, and the horizontal ones spacing too.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

float Along(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void LayoutGroup::Awake() {
    RectTransform::EnsureOn(gameObject());
}

RectTransform* LayoutGroup::rectTransform() const {
    return GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children()) {
        GameObject* object = child->gameObject();
        if (!object->activeInHierarchy() || object->IsDestroying()) continue;
        RectTransform* rt = object->GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(*rt)) out.push_back(rt);
    }
    return out;
}

// Vertical positions are insets from the top edge, so a larger `pos` lies lower.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    child.SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, Along(child.rect().size(), axis));
}

// `required` excludes padding. With a width of 300, padding of 10 on both sides, 100 required and
// a fraction of 0.5, the start is 10 + (280 - 100) * 0.5 = 100. When the content exceeds the room,
// the difference is negative and the start moves before the padding, unless the fraction is 0.
float LayoutGroup::StartOffset(int axis, float required) const {
    RectTransform* rt = rectTransform();
    const float size = rt ? Along(rt->rect().size(), axis) : 0;
    const float available =
        size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float fraction =
        axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return start + (available - required) * fraction;
}

void LayoutGroup::AppendLayoutSettings(std::vector<float>& out) const {
    out.insert(out.end(), {static_cast<float>(padding.left), static_cast<float>(padding.right),
                           static_cast<float>(padding.top), static_cast<float>(padding.bottom),
                           static_cast<float>(childAlignment)});
}

void LayoutGroup::SetSizes(int axis, float min, float preferred, float flexible) {
    min_[axis] = min;
    preferred_[axis] = preferred;
    flexible_[axis] = flexible;
}

HorizontalLayoutGroup::ChildSizes HorizontalLayoutGroup::SizesOf(RectTransform& child,
                                                                 int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes s;
    if (control) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // Left at its own size: that size is both its minimum and its preference.
        s.min = s.preferred = Along(child.rect().size(), axis);
        s.flexible = 0;
    }
    // Expansion also applies to a child whose size is not controlled: its cell grows, and the
    // child keeps its size inside it.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalLayoutGroup::AppendLayoutSettings(std::vector<float>& out) const {
    LayoutGroup::AppendLayoutSettings(out);
    out.insert(out.end(),
               {spacing, childControlWidth ? 1.0f : 0.0f, childControlHeight ? 1.0f : 0.0f,
                childForceExpandWidth ? 1.0f : 0.0f, childForceExpandHeight ? 1.0f : 0.0f});
}

void HorizontalLayoutGroup::CalculateLayoutInput(int axis) {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (axis == 0) {
        float min = static_cast<float>(padding.horizontal());
        float preferred = min;
        float flexible = 0;
        for (size_t i = 0; i < children.size(); ++i) {
            const ChildSizes s = SizesOf(*children[i], 0);
            // Gaps lie between children, so three children of 50 with spacing 10 and total padding
            // 20 need 20 + 150 + 20 = 190.
            const float gap = i > 0 ? spacing : 0;
            min += s.min + gap;
            preferred += s.preferred + gap;
            flexible += s.flexible;
        }
        SetSizes(0, min, preferred, flexible);
        return;
    }
    // Children stand side by side, so the tallest one decides the height and spacing plays no
    // part.
    float min = 0, preferred = 0, flexible = 0;
    for (RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, 1);
        min = std::max(min, s.min);
        preferred = std::max(preferred, s.preferred);
        flexible = std::max(flexible, s.flexible);
    }
    const float pad = static_cast<float>(padding.vertical());
    SetSizes(1, min + pad, preferred + pad, flexible);
}

void HorizontalLayoutGroup::SetLayout(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    const float size = Along(rt->rect().size(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;

    if (axis == 1) {
        // Across the row every child gets the whole height it may take, aligned in it.
        const float inner = size - static_cast<float>(padding.vertical());
        const float fraction = VerticalFraction(childAlignment);
        for (RectTransform* child : children) {
            const ChildSizes s = SizesOf(*child, 1);
            // std::clamp needs an upper bound no smaller than its lower one, which the inner max
            // ensures. With height 100 and padding 20, a child with minimum 10 and preference 30
            // takes 30, or the whole 80 if flexible; a minimum of 90 wins over the inner height.
            const float required =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            const float start = StartOffset(1, required);
            if (control) {
                SetChildAlongAxis(*child, 1, start, required);
            } else {
                const float own = Along(child->rect().size(), 1);
                SetChildAlongAxis(*child, 1, start + (required - own) * fraction);
            }
        }
        return;
    }

    // Along the row: between minimum and preferred sizes as room allows, spare room beyond the
    // preferred sizes shared by flexibility, else the whole row aligned.
    const float totalMin = LayoutMin(0);
    const float totalPreferred = LayoutPreferred(0);
    const float totalFlexible = LayoutFlexible(0);
    float pos = static_cast<float>(padding.left);
    float perFlexible = 0;
    if (size > totalPreferred) {
        if (totalFlexible > 0) {
            // With a size of 400, 300 preferred and a total flexibility of 2, each unit of
            // flexibility gets 50.
            perFlexible = (size - totalPreferred) / totalFlexible;
        } else {
            // The total already holds the padding, which StartOffset accounts for itself, so it is
            // taken out here.
            pos = StartOffset(0, totalPreferred - static_cast<float>(padding.horizontal()));
        }
    }
    float towardsPreferred = 0;
    // A row of 150 between a minimum of 100 and a preference of 200 gives 0.5, so children stand
    // halfway between their two sizes. Clamping holds them at their minimum in a smaller row,
    // which then overflows. The check avoids dividing by zero when the totals are equal.
    if (totalPreferred != totalMin)
        towardsPreferred = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    const float fraction = HorizontalFraction(childAlignment);
    for (RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, 0);
        const float cell =
            Mathf::LerpUnclamped(s.min, s.preferred, towardsPreferred) + s.flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, 0, pos, cell);
        } else {
            const float own = Along(child->rect().size(), 0);
            SetChildAlongAxis(*child, 0, pos + (cell - own) * fraction);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child smaller or
        // larger than its cell does not shift the next ones.
        pos += cell + spacing;
    }
}

}  // namespace engine
