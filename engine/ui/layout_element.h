#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_utility.h"

namespace engine {

// Sizes given by hand for a layout group's child; a negative value leaves that size to the other
// providers. It takes priority over them. `ignoreLayout` keeps the parent group from placing it.
class LayoutElement : public Component, public LayoutProvider {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int priority = 1;

    float LayoutMin(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float LayoutPreferred(int axis) const override {
        return axis == 0 ? preferredWidth : preferredHeight;
    }
    float LayoutFlexible(int axis) const override {
        return axis == 0 ? flexibleWidth : flexibleHeight;
    }
    int layoutPriority() const override { return priority; }
};

}  // namespace engine
