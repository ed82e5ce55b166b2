#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/layout_rebuilder.h"

namespace engine {

class CanvasGroup;
class LayoutElement;
class Selectable;
class Transform;

// The layout of one root canvas, kept between frames so that it runs only when something it
// depends on has changed: the shape of the canvas's active tree (objects, their order, their
// components and whether each is enabled), a rectangle's anchors, pivot, size or place, the sizes
// its layout components ask for, or their settings. A pass that changes anything is followed by
// one more on the next frame, since layout can take two passes to settle (a fitter under a group
// sets a size the group has already read); after a pass that changes nothing, layout rests until
// the next change.
class CanvasLayout {
public:
    // Runs layout under the canvas's object `root` unless it has rested since the last pass and
    // nothing changed; true when a pass ran.
    bool Update(Transform& root);
    // Brings the tint of every enabled control under the canvas up to date with its state (read
    // anew every frame, since pointers and interactable flags change it freely). Valid after
    // Update in the same frame.
    void RefreshControls() const;

private:
    // An object under the canvas with canvas groups on it, and the nearest such object above.
    struct GroupLevel {
        std::vector<CanvasGroup*> groups;
        int above = -1;
    };
    struct Control {
        Selectable* control;
        int level;  // nearest GroupLevel at or above it, -1 for none
    };

    static void ReadShape(const Transform* t, std::vector<uint64_t>& out);
    bool SameShape(const Transform* t, size_t& at) const;
    void Plan(Transform& root);
    void CollectControls(const Transform* t, int level);
    void ReadInputs(std::vector<float>& out) const;
    // Whether the groups from `level` upwards allow interaction; `outside` stands for the groups
    // above the canvas, asked only when no group under it ignores its parents.
    bool GroupsAllow(int level, bool& outsideAsked, bool& outside) const;

    // What was read from the tree when the plan below was made.
    std::vector<uint64_t> shape_;
    bool planned_ = false;
    // The rectangles and their layout components; the sizes asked for by those that a size
    // fitter or a layout group reads; the controls to tint.
    std::vector<LayoutNode> nodes_;
    std::vector<LayoutNode::Provider> watched_;
    std::vector<LayoutElement*> watchedElements_;
    std::vector<Control> controls_;
    std::vector<GroupLevel> groupLevels_;
    const Transform* root_ = nullptr;
    // The inputs after the last pass, and whether that pass changed none of them.
    std::vector<float> inputs_;
    std::vector<float> inputsNow_;
    bool rested_ = false;
};

}  // namespace engine
