#include "engine/ui/layout_rebuilder.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

struct Node {
    RectTransform* rect;
    GameObject* object;
};

void Collect(Transform* t, std::vector<Node>& out) {
    GameObject* object = t->gameObject();
    if (!object->activeInHierarchy() || object->IsDestroying()) return;
    if (RectTransform* rt = object->GetComponent<RectTransform>()) {
        rt->Refresh();
        out.push_back({rt, object});
    }
    for (Transform* child : t->children()) Collect(child, out);
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    std::vector<Node> nodes;
    Collect(root.transform(), nodes);
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            for (const auto& c : it->object->components()) {
                if (!c->enabled()) continue;
                if (auto* provider = dynamic_cast<LayoutProvider*>(c.get()))
                    provider->CalculateLayoutInput(axis);
            }
        }
        for (const Node& node : nodes) {
            // A rectangle sizes itself before it places its children.
            for (const auto& c : node.object->components())
                if (auto* fitter = dynamic_cast<ContentSizeFitter*>(c.get());
                    fitter && c->enabled())
                    fitter->SetLayout(axis);
            for (const auto& c : node.object->components())
                if (auto* group = dynamic_cast<LayoutGroup*>(c.get()); group && c->enabled())
                    group->SetLayout(axis);
        }
    }
}

}  // namespace engine
