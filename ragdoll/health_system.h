#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision_2d.h"
#include "ragdoll/creature_subscriptions.h"

namespace ragdoll {

class RagdollLimb;

// Turns weapon contacts on the limbs of every creature in the scene into damage on the creature's
// Health, and kills it (limp, joints let go, limbs scattered) when the health would drop below 1.
class HealthSystem : public engine::Component {
public:
    float minMeeleForce = 1500;  // kept for templates; no rule reads it
    // Raised once per death with the dead creature's root object.
    engine::Event<engine::GameObject*> OnDeath;

    // The listener added to every creature's limb-contact event.
    void doHitDamage(RagdollLimb* limb, const engine::Collision2D& report);

    const std::vector<engine::Ref<RagdollCreature>>& subscribedCreatures() const {
        return subscriptions_.creatures();
    }

    // Subscribes the creatures that appeared since the last frame.
    void Update() override;
    void OnDestroy() override;

private:
    void Kill(RagdollCreature& creature);

    CreatureSubscriptions subscriptions_;
};

}  // namespace ragdoll
