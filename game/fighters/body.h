#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector3.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_limb.h"

namespace game {

class People;

enum class BodyKind { Head = 0, Body = 1, Arm_Left = 2, Arm_Right = 3, Leg = 4 };

// The damage relay on one limb of a fighter: every weapon, projectile and blast hits a fighter
// through the limb it touched. The limb passes the full damage on, bleeds, pushes itself and the
// torso away from the hit, shows wounds, can burn, and an arm or leg is severed by its second hit.
class Body : public engine::Component {
public:
    BodyKind kind = BodyKind::Body;
    engine::Ref<ragdoll::RagdollLimb> limb;
    // The hinge to the parent limb; the chest has none.
    engine::Ref<engine::HingeJoint2D> joint;
    engine::Ref<engine::Rigidbody2D> rg;
    engine::Ref<People> father;
    int cutHits = 2;
    bool isCut = false;
    engine::Ref<engine::SpriteRenderer> skinSprite;
    engine::Ref<engine::ParticleSystem> bloodEff;
    engine::Ref<engine::ParticleSystem> fireEff;
    engine::Ref<engine::SpriteRenderer> backSprite;
    int hurtHits = 2;

    void Init(People* father);
    // One hit of `Power` from the world point `from`, pushing with impulse `F`; `isFire` burns.
    void HitMe(int Power, const engine::Vector3& from, float F, bool isFire);
    // Severs the limb: it falls free and its fighter decides what the loss means.
    void CutOff(const engine::Vector3& from);
    // Gravity scale 0.05 while `No`, else 1.
    void NoG(bool No);

    // Whether this limb is held, through its hinge and those above it, by `body`.
    bool HangsFrom(const engine::Rigidbody2D* body) const;

private:
    // Takes a fallen limb out of its ragdoll: no muscle, no ground probe, not among its limbs.
    static void DetachFromRagdoll(ragdoll::RagdollLimb* part, ragdoll::RagdollCreature* creature);
    // The unit vector from `from` to the limb (zero when they coincide).
    engine::Vector2 PushDirection(const engine::Vector3& from) const;
};

}  // namespace game
