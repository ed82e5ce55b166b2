/*
 * Walks from the component's object up to the root, putting each parent's name in front, so Torso
 * under Fighter gives 'Fighter/Torso' after the component's type.
 */
#include "engine/physics/component_label.h"

#include <typeinfo>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace engine {

std::string ComponentLabel(const Component& component) {
    std::string path;
    for (const GameObject* o = component.gameObject(); o; o = o->parentObject())
        path = path.empty() ? o->name() : o->name() + "/" + path;
    return ComponentRegistry::NameOf(typeid(component)) + " on '" + path + "'";
}

}  // namespace engine
