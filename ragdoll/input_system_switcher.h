#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "ragdoll/input_system.h"

namespace ragdoll {

// Holds the process-wide choice of input path and pushes changes of it to every IInputSystem in
// the scene.
class InputSystemSwitcher : public engine::Component {
public:
    // One value for the process; every input-reading component copies it when it is created.
    static inline bool UseNewInputSystem = false;

    // Components of type T on the scene's roots and their active descendants, root by root in
    // scene order, each root's hierarchy depth first.
    template <class T>
    static std::vector<T*> Find();

    // Falls back to the action path when polling is unavailable.
    void Awake() override;
    void Update() override;

    // Written to the log when polling turns out to be unavailable.
    static constexpr const char* kPollingUnavailableNotice =
        "input polling is unavailable: the ragdoll kit switches to input actions";

private:
    void Switch();

    bool appliedUseNewInputSystem_ = false;
};

template <class T>
std::vector<T*> InputSystemSwitcher::Find() {
    std::vector<T*> found;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return found;
    for (engine::Transform* root : scene->roots()) {
        if (!root || !root->IsAlive()) continue;
        std::vector<engine::Component*> components;
        root->gameObject()->GetComponentsInChildren<engine::Component>(components);
        for (engine::Component* c : components)
            if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
}

}  // namespace ragdoll
