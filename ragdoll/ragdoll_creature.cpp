/*
 * Ties the limbs below one object into a single body with one ground flag, one centre limb and one
 * muscle switch. Awake collects the limbs and subscribes to their contact events; Update then
 * folds the limbs' ground flags into isGrounded, and FixedUpdate reads that flag to decide whether
 * the muscles hold. The forwarders capture this creature, so they are removed before a rebuild and
 * on destruction.
 */
#include "ragdoll/ragdoll_creature.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "ragdoll/active_components.h"

namespace ragdoll {

void RagdollCreature::Awake() {
    Initialize();
}

void RagdollCreature::OnDestroy() {
    resetEvents();
}

// Runs again from Update when the centre is lost. The limb list is replaced before the old
// forwarders are removed, which works because forwarders_ holds its own limb references: a limb
// that has dropped out of the new list is still unsubscribed.
void RagdollCreature::Initialize() {
    GetAllRagdollLimbs();
    resetEvents();
    RagdollLimb* heaviest = nullptr;
    float heaviestMass = 0;
    for (const auto& ref : ragdollLimbs) {
        RagdollLimb* limb = ref.get();
        if (!limb) continue;
        Forwarders added{ref, {}};
        added.ids[0] = limb->OnRagdollLimbCollisionEnter2D.AddListener(
            [this](RagdollLimb* l, const engine::Collision2D& c) {
                OnRagdollLimbCollisionEnter2D.Invoke(l, c);
            });
        added.ids[1] = limb->OnRagdollLimbCollisionExit2D.AddListener(
            [this](RagdollLimb* l, const engine::Collision2D& c) {
                OnRagdollLimbCollisionExit2D.Invoke(l, c);
            });
        added.ids[2] = limb->OnRagdollLimbTriggerEnter2D.AddListener(
            [this](RagdollLimb* l, engine::Collider2D* c) {
                OnRagdollLimbTriggerEnter2D.Invoke(l, c);
            });
        added.ids[3] = limb->OnRagdollLimbTriggerExit2D.AddListener(
            [this](RagdollLimb* l, engine::Collider2D* c) {
                OnRagdollLimbTriggerExit2D.Invoke(l, c);
            });
        forwarders_.push_back(added);

        // The last flagged limb in hierarchy order wins; on equal mass the earlier limb stays.
        if (limb->isCenterOfRagdoll) centerOfMass = ref;
        // Read the body directly: the limbs' own Awake may not have run yet.
        const auto* body = limb->GetComponent<engine::Rigidbody2D>();
        const float mass = body ? body->mass() : 0.0f;
        // The null test lets the first limb in even with mass 0, so a creature whose limbs have no
        // bodies still gets a centre.
        if (!heaviest || mass > heaviestMass) {
            heaviest = limb;
            heaviestMass = mass;
        }
    }
    // A centre set on the template, or kept from an earlier pass, stays when no limb is flagged.
    if (!centerOfMass && heaviest) centerOfMass = heaviest;
}

void RagdollCreature::GetAllRagdollLimbs() {
    std::vector<RagdollLimb*> found;
    GetActiveComponentsInChildren<RagdollLimb>(*gameObject(), found);
    ragdollLimbs.assign(found.begin(), found.end());
}

// Removes only the forwarders this creature added: other subscribers to the limb events (grab,
// pick-ups) keep theirs across a re-initialisation.
void RagdollCreature::resetEvents() {
    // The slots of ids must match the order in which Initialize fills them. A limb destroyed in
    // the meantime took its events with it and is skipped.
    for (const Forwarders& f : forwarders_) {
        RagdollLimb* limb = f.limb.get();
        if (!limb) continue;
        limb->OnRagdollLimbCollisionEnter2D.RemoveListener(f.ids[0]);
        limb->OnRagdollLimbCollisionExit2D.RemoveListener(f.ids[1]);
        limb->OnRagdollLimbTriggerEnter2D.RemoveListener(f.ids[2]);
        limb->OnRagdollLimbTriggerExit2D.RemoveListener(f.ids[3]);
    }
    forwarders_.clear();
}

void RagdollCreature::Update() {
    // An empty list is left alone, otherwise a creature without limbs would search its children
    // again every frame.
    if (!ragdollLimbs.empty() && !centerOfMass) Initialize();
    bool grounded = false;
    for (const auto& limb : ragdollLimbs)
        if (limb && limb->isGrounded) grounded = true;
    isGrounded = grounded;
}

void RagdollCreature::FixedUpdate() {
    if (!deactivateMusclesInAir) return;
    const float now = engine::Time::time();
    if (isGrounded) {
        // Written at every grounded step, so while the air rule is on, muscles switched off
        // elsewhere come back at the next one.
        SetMuscleActive(true);
        groundedAt_ = now;
    } else if (now >= groundedAt_ + deactivateMusclesInAirDelay) {
        SetMuscleActive(false);
    }
}

void RagdollCreature::SetMuscleActive(bool isMuscleActive) {
    for (const auto& limb : ragdollLimbs)
        if (limb) limb->isMuscleActive = isMuscleActive;
}

void RagdollCreature::ResetAllMuscleRotations() {
    for (const auto& limb : ragdollLimbs)
        if (limb) limb->ResetMuscleRotation();
}

void RagdollCreature::SyncAllMuscleRotationsWithGameObject() {
    for (const auto& limb : ragdollLimbs)
        if (limb) limb->SyncMuscleRotationWithGameObject();
}

void RagdollCreature::PlayWalkAnimation(const engine::Vector2& moveVector) {
    engine::Animator* a = animator.get();
    if (!a || !useAnimation) return;
    // Both flags are written on each call, so an x of 0 clears both and ends the walk.
    a->SetBool(kWalkRightParameter, moveVector.x > 0);
    a->SetBool(kWalkLeftParameter, moveVector.x < 0);
}

}  // namespace ragdoll
