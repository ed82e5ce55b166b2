#pragma once

namespace engine {

class RectTransform;

// Something that has an opinion on the size of its object's rectangle, for layout groups and size
// fitters: images (their sprite's size), texts (their set size), layout groups (their content) and
// layout elements (sizes given by hand). Axis 0 is horizontal, 1 vertical. A negative value means
// "no opinion"; among providers with an opinion the highest priority wins, then the largest value.
class LayoutProvider {
public:
    virtual ~LayoutProvider() = default;

    virtual float LayoutMin(int axis) const { return -1; }
    virtual float LayoutPreferred(int axis) const { return -1; }
    virtual float LayoutFlexible(int axis) const { return -1; }
    virtual int layoutPriority() const { return 0; }
    // Called bottom-up (children first) for each axis before the sizes above are read.
    virtual void CalculateLayoutInput(int axis) {}
};

// Reads the combined opinion of the enabled providers on a rectangle's object.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never less than the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether a layout element on the object asks its parent group to leave it alone.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
