#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/ani_state.h"
#include "game/fighters/people.h"

namespace game {

// A creature: a People without a ragdoll, on the root of a creature or vehicle template. Every
// physics step of a running battle it turns toward the nearest living opponent, walks up to its
// attack range and attacks through its attack animation, whose event delivers the blow. Fighters
// of its side may ride it when CanRide is set; a seat joint then drags the rider along. The
// vehicles (game/creatures) derive from it and reuse its set-up, targeting and death pieces.
class Animal : public People {
public:
    // The visual root; its x scale mirrors the creature for its facing (art faces left).
    engine::Ref<engine::Transform> allNode;
    // Relays the attack clip's events: AniCall at the blow, AniCall2 at the end.
    engine::Ref<aniState> aniS;
    bool CanRide = false;
    // The seat; disabled until a rider mounts.
    engine::Ref<engine::DistanceJoint2D> sitJoint;
    // The colliders and rigid body on the creature's own object, fetched by Init.
    std::vector<engine::Ref<engine::Collider2D>> allCol;
    engine::Ref<engine::Rigidbody2D> rg;
    // From the creature record, copied by Init.
    float moveSpeed = 0;
    float atkRange = 0;
    int power = 0;
    float atkCD = 0;
    // The rider; set by RideMe, never cleared. A destroyed rider reads as none.
    engine::Ref<People> rideF;

    bool isRiding() const { return static_cast<bool>(rideF); }
    bool OffersMount() const override { return CanRide && !isRiding() && !isDie; }

    void Init(From from, const std::string& id, float pr) override;
    void SetLookFor(LookForword lookFor) override;
    // A creature holds no weapon.
    void SetWeaponState(const std::string& ID, bool needChangeLookFor) override;
    void Done() override;
    void Die() override;
    // The blow at the attack clip's event: the current target, wherever it is.
    void Atk() override;
    // A creature has no limbs to lose.
    void CutOff(Body* body) override;
    void HitMe(int power) override;
    void FixedUpdate() override;
    // Seats `people` and returns this creature; the caller checks side, life and CanRide first.
    virtual Animal* RideMe(People* people);

protected:
    // Init's common part, which the vehicles repeat: colliders and body fetched, weapon and shield
    // use off, life (floor of the record's life × pr) and stats from the record (the attack range
    // only when `takeRange`), side registration and facing, colliders on, body dynamic, seat off.
    // False, reported, when the catalogue has no creature record `id`; the creature then counts
    // as dead, so it never acts, is never mounted and takes no hits.
    bool SetUpCreature(From from, const std::string& id, float pr, bool takeRange);
    // Whether the physics step may act: the battle runs and the creature lives.
    bool Acting() const;
    // With no target (or a destroyed one): the first living opponent in roster order, then each
    // strictly nearer one. True when there was a target to begin with.
    bool HaveTargetOrSearch();
    // Turns toward `target` (equal x turns right), calling SetLookFor only on a change.
    void FaceTarget(const People& target);
    // Each opponent strictly nearer than the current target becomes the target.
    void Retarget();
    // Clears a dead target at the end of a step.
    void DropDeadTarget();
    // Moves the creature's own object by `distance` along its local x, toward its facing.
    void MoveAlongFacing(float distance);
    // Death's common part: isDie, out of the roster, colliders off, body kinematic.
    void LeaveBattle();
    // The seat lets go of its rider's body and is disabled (rideable creatures only).
    void ReleaseSeat();
    // A hit without the shared hit sound (machines): death once the life is spent.
    void TakeSilentHit(int power);

    // The machines' drive: `speed` gains 2 per second this step, held within ± moveSpeed.
    void RampSpeed(float& speed) const;
    // Turns `wheel`'s world z angle by `speed` × `degreesPerSpeed`, forward for the facing.
    void SpinWheel(engine::Transform* wheel, float degreesPerSpeed, float speed) const;
    // A machine's wreck: the blast sound and effect at `hull` (the creature's own position
    // without one), `hull` sinking to local y `wreckY`, and the object's removal 5 s later.
    void Wreck(engine::Transform* hull, float wreckY);
};

}  // namespace game
