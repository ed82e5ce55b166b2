#pragma once

#include "engine/core/component.h"

namespace engine {

// Settings for a whole subtree of the UI: `alpha` multiplies the alpha of every graphic under it
// (groups nest by multiplying); `interactable` false disables every button and toggle under it;
// `blocksRaycasts` false lets pointers pass through everything under it. `ignoreParentGroups`
// stops the groups above from applying here.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined settings of the enabled groups on `object` and its ancestors.
    static float AlphaFor(const GameObject* object);
    static bool InteractableFor(const GameObject* object);
    static bool BlocksRaycastsFor(const GameObject* object);
};

}  // namespace engine
