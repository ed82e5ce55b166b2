#pragma once

#include "engine/core/component.h"

namespace ragdoll {

// An item's angle in the hand: Interact turns an equipped item to the hand's angle plus this.
class Equipable : public engine::Component {
public:
    float rotationOffset = 0;  // degrees
};

}  // namespace ragdoll
