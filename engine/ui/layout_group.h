#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class RectTransform;

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Base of the layout groups: places its active children (those not ignoring layout) inside its
// rectangle, and tells size fitters and enclosing groups how large its content is. The canvas runs
// layout before drawing whenever something it depends on changed, first for widths (children
// before parents), then for heights.
class LayoutGroup : public Component, public LayoutProvider {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float LayoutMin(int axis) const override { return min_[axis]; }
    float LayoutPreferred(int axis) const override { return preferred_[axis]; }
    float LayoutFlexible(int axis) const override { return flexible_[axis]; }

    // Places the children along one axis (the group's own size on that axis is already final).
    virtual void SetLayout(int axis) = 0;
    // Adds the settings that shape its layout to `out`, so that a change to any of them is seen.
    virtual void AppendLayoutSettings(std::vector<float>& out) const;

    void Awake() override;

protected:
    RectTransform* rectTransform() const;
    // The children that take part, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Places a child's rectangle `pos` from the group's left (axis 0) or top (axis 1) edge with
    // `size` along that axis.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
    // Offset of content of `required` size inside the padded area along `axis`.
    float StartOffset(int axis, float required) const;
    void SetSizes(int axis, float min, float preferred, float flexible);

private:
    float min_[2] = {0, 0};
    float preferred_[2] = {0, 0};
    float flexible_[2] = {-1, -1};
};

// Lays its children out in a row, left to right, `spacing` apart. With childControlWidth or
// childControlHeight it also sizes them (from their minimum, preferred and flexible sizes);
// childForceExpand makes every child take a share of any spare room.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    void AppendLayoutSettings(std::vector<float>& out) const override;

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(RectTransform& child, int axis) const;
};

}  // namespace engine
