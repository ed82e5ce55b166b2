#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace ragdoll {

// Components of type T on `root` and its descendants that are active by their own flags, in
// hierarchy order (an object before its children, children in order). It goes by the objects'
// active flags rather than activeInHierarchy, so it also works from Awake while a new template is
// still being activated from the top down.
template <class T>
void GetActiveComponentsInChildren(const engine::GameObject& root, std::vector<T*>& out) {
    if (!root.activeSelf()) return;
    root.GetComponents<T>(out);
    for (size_t i = 0; i < root.childCount(); ++i)
        GetActiveComponentsInChildren<T>(*root.childObject(i), out);
}

}  // namespace ragdoll
