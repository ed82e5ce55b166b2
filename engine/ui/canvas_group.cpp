/*
 * Combines the settings of canvas groups by walking from an object up through its ancestors. Each
 * query starts from the permissive value and folds in one group at a time, so an object without
 * groups, or a null one, gets alpha 1 or true.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"

namespace engine {

namespace {

// Calls `fn` for each enabled group from `object` upwards until one ignores its parents.
template <class Fn>
void ForEachGroup(const GameObject* object, Fn&& fn) {
    for (const GameObject* o = object; o; o = o->parentObject()) {
        bool stop = false;
        for (const auto& c : o->components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->enabled()) continue;
            fn(*group);
            stop |= group->ignoreParentGroups;
        }
        // Checked after the whole object, so its other enabled groups count too, whatever their
        // component order.
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::AlphaFor(const GameObject* object) {
    float a = 1;
    // Groups of alpha 0.5 and 0.4 give 0.2; clamping keeps a group from brightening what is under
    // it.
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= Mathf::Clamp01(g.alpha); });
    return a;
}

bool CanvasGroup::InteractableFor(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed &= g.interactable; });
    return allowed;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject* object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { blocks &= g.blocksRaycasts; });
    return blocks;
}

}  // namespace engine
