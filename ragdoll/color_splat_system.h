#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/quaternion.h"
#include "engine/core/ref.h"
#include "engine/core/vector3.h"
#include "engine/physics/collision_2d.h"
#include "engine/render/particle_system.h"
#include "ragdoll/creature_subscriptions.h"

namespace ragdoll {

class RagdollLimb;

// Sprays paint where weapons hit the limbs of living creatures: a splat effect in the limb's colour
// for blades and bullets, and a hit effect along the bullet's path for bullets. One instance of
// each effect (templates named by the two fields) is made on first use and moved to every hit;
// one that was destroyed is made again. A template that gives no effect is reported once and not
// tried again.
class ColorSplatSystem : public engine::Component {
public:
    std::string colorSplatParticleSystemPrefab;
    std::string hitParticleSystemPrefab;

    // The listener added to every creature's limb-contact event.
    void doColorSplat(RagdollLimb* limb, const engine::Collision2D& report);

    engine::ParticleSystem* splatParticles() const { return splatParticles_.get(); }
    engine::ParticleSystem* hitParticles() const { return hitParticles_.get(); }
    const std::vector<engine::Ref<RagdollCreature>>& subscribedCreatures() const {
        return subscriptions_.creatures();
    }

    // Subscribes the creatures that appeared since the last frame.
    void Update() override;
    void OnDestroy() override;

private:
    void SpawnSplats(RagdollLimb& limb, const engine::Collision2D& report);
    void SpawnBulletHit(RagdollLimb& limb, const engine::Collision2D& report);
    // Places the effect in `slot` (made from `templateName` when missing), coloured, and plays it.
    void PlayEffect(engine::Ref<engine::ParticleSystem>& slot, const std::string& templateName,
                    const engine::Color& color, const engine::Vector3& position,
                    const engine::Quaternion& rotation);
    engine::ParticleSystem* MakeEffect(const std::string& templateName);
    // Remembers that `templateName` gives no effect and says why (once: it is not tried again).
    void Fail(const std::string& templateName, const std::string& why);

    engine::Ref<engine::ParticleSystem> splatParticles_;
    engine::Ref<engine::ParticleSystem> hitParticles_;
    CreatureSubscriptions subscriptions_;
    std::unordered_set<std::string> failed_;
};

}  // namespace ragdoll
