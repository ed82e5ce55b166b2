#pragma once

#include <string>

namespace engine {

class Component;

// "BoxCollider2D on 'Fighter/Torso'": how physics messages name a component.
std::string ComponentLabel(const Component& component);

}  // namespace engine
