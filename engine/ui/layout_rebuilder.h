#pragma once

#include <vector>

namespace engine {

class Component;
class ContentSizeFitter;
class GameObject;
class LayoutGroup;
class LayoutProvider;
class RectTransform;
class Transform;

// A rectangle that takes part in layout, with the layout components on its object (enabled or
// not: whether each is enabled is read when layout runs).
struct LayoutNode {
    struct Provider {
        Component* component;
        LayoutProvider* provider;
    };

    RectTransform* rect = nullptr;
    GameObject* object = nullptr;
    // Index of the node of the object's parent, -1 when the parent has no rectangle (or is the
    // root's parent).
    int parent = -1;
    std::vector<Provider> providers;
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutGroup*> groups;
};

// Runs layout over a rectangle and everything under it: picks up direct moves of transforms, then
// per axis (widths first, then heights) gathers content sizes children first and lets size
// fitters and layout groups place rectangles parents first. Inactive objects and objects being
// destroyed take no part.
class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);

    // The rectangles under `root` (itself included) that take part, parents before children.
    static void Collect(Transform& root, std::vector<LayoutNode>& out);
    // Runs layout over nodes gathered by Collect while the hierarchy is still as it was then.
    static void Run(const std::vector<LayoutNode>& nodes);
};

}  // namespace engine
