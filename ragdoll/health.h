#pragma once

#include "engine/core/component.h"

namespace ragdoll {

// The integer health of one creature, on its root object. The health system subtracts weapon
// damage from it and kills the creature when it would drop below 1.
class Health : public engine::Component {
public:
    int health = 0;

    int GetHealth() const { return health; }
    void SetHealth(int value) { health = value; }
};

}  // namespace ragdoll
