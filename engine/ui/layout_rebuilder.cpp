/*
 * Flattens a transform tree into a list of nodes, then runs layout by walking that list backward
 * to gather sizes and forward to place rectangles. Rebuild does both at once. The nodes hold raw
 * pointers, so a list kept between Collect and Run is valid only while its objects and components
 * exist.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Appends the object before descending, which puts parents ahead of their descendants in `out`. An
// object without a rectangle adds no node, but its children are still visited, with parent -1.
void CollectUnder(Transform* t, int parent, std::vector<LayoutNode>& out) {
    GameObject* object = t->gameObject();
    if (!object->activeInHierarchy() || object->IsDestroying()) return;
    int self = -1;
    if (RectTransform* rt = object->GetComponent<RectTransform>()) {
        LayoutNode node;
        node.rect = rt;
        node.object = object;
        node.parent = parent;
        for (const auto& c : object->components()) {
            if (auto* provider = dynamic_cast<LayoutProvider*>(c.get()))
                node.providers.push_back({c.get(), provider});
            if (auto* fitter = dynamic_cast<ContentSizeFitter*>(c.get()))
                node.fitters.push_back(fitter);
            // A layout group is a provider too, so it lands in both lists: it reports its size in
            // one walk and places children in the other.
            if (auto* group = dynamic_cast<LayoutGroup*>(c.get())) node.groups.push_back(group);
        }
        self = static_cast<int>(out.size());
        out.push_back(std::move(node));
    }
    for (Transform* child : t->children()) CollectUnder(child, self, out);
}

}  // namespace

void LayoutRebuilder::Collect(Transform& root, std::vector<LayoutNode>& out) {
    out.clear();
    CollectUnder(&root, -1, out);
}

void LayoutRebuilder::Run(const std::vector<LayoutNode>& nodes) {
    for (const LayoutNode& node : nodes) node.rect->Refresh();
    for (int axis = 0; axis < 2; ++axis) {
        // The whole width pass ends before this walk starts for heights, so a height may depend on
        // a final width.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            for (const LayoutNode::Provider& p : it->providers)
                if (p.component->enabled()) p.provider->CalculateLayoutInput(axis);
        for (const LayoutNode& node : nodes) {
            // A rectangle sizes itself before it places its children.
            for (ContentSizeFitter* fitter : node.fitters)
                if (fitter->enabled()) fitter->SetLayout(axis);
            for (LayoutGroup* group : node.groups)
                if (group->enabled()) group->SetLayout(axis);
        }
    }
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    std::vector<LayoutNode> nodes;
    Collect(*root.transform(), nodes);
    Run(nodes);
}

}  // namespace engine
