/*
 * Carries one item at a time for a ragdoll. The trigger callbacks remember the last tagged item to
 * enter the reach, Equip moves it into the hand, Use passes the carrier's body to it, and Reset
 * undoes what Equip did. Key polling and action callbacks lead to the same Equip and Use, and
 * useNewInputSystem decides which of them acts. Equip and Reset must stay mirror images: collision
 * ignoring, the kinematic flag, the rotation flip and the parent are set in one and taken back in
 * the other.
 */
#include "ragdoll/interact.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/quaternion.h"
#include "engine/core/transform.h"
#include "engine/input/key_code.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "ragdoll/active_components.h"
#include "ragdoll/equipable.h"
#include "ragdoll/input_polling.h"
#include "ragdoll/interactable.h"
#include "ragdoll/rotation_flipper.h"

namespace ragdoll {

void Interact::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->CompareTag(kItemTag)) itemInReach_ = other.gameObject();
}

void Interact::OnTriggerExit2D(engine::Collider2D& other) {
    // Only the remembered item clears the reference. If A enters, then B, A leaving changes
    // nothing, since B is the one in reach.
    if (other.gameObject()->CompareTag(kItemTag) && itemInReach_ == other.gameObject())
        itemInReach_.Reset();
}

void Interact::Update() {
    // The action callbacks test the same flag the other way round, so one press is not handled
    // twice.
    if (useNewInputSystem) return;
    if (InputPolling::KeyDown(engine::KeyCode::E)) Equip();
    if (InputPolling::MouseButtonDown(0)) Use();
}

void Interact::OnInteract(const engine::InputActionContext& context) {
    if (useNewInputSystem && context.started()) Equip();
}

void Interact::OnAttack(const engine::InputActionContext& context) {
    if (useNewInputSystem && context.started()) Use();
}

// With no root the list is empty, and IgnoreCarrier then changes nothing.
std::vector<engine::Collider2D*> Interact::CarrierColliders() const {
    std::vector<engine::Collider2D*> colliders;
    if (engine::GameObject* carrier = root.get())
        GetActiveComponentsInChildren<engine::Collider2D>(*carrier, colliders);
    // Ignoring the reach would end the overlap that keeps the held item within reach; the carrier's
    // other triggers must not notice the item in its own hand.
    const engine::GameObject* own = gameObject();
    std::erase_if(colliders, [own](engine::Collider2D* c) {
        return c->isTrigger() && c->gameObject() == own;
    });
    return colliders;
}

void Interact::IgnoreCarrier(engine::GameObject& item, bool ignore) const {
    // Works on the single collider GetComponent returns; an item without one can still be held.
    engine::Collider2D* itemCollider = item.GetComponent<engine::Collider2D>();
    if (!itemCollider) return;
    for (engine::Collider2D* c : CarrierColliders())
        engine::Physics2D::IgnoreCollision(c, itemCollider, ignore);
}

std::string Interact::CarrierName() const {
    const engine::GameObject* carrier = root ? root.get() : gameObject();
    return carrier->name();
}

engine::GameObject* Interact::HeldItemStillHere(std::string_view action) {
    engine::GameObject* item = heldItem_.get();
    // A null handle alone is ambiguous, so holding_ tells an empty hand from a lost item. If the
    // item was destroyed while held, the handle is null or dying but holding_ is still true: that
    // warns and clears both, and the next call returns null quietly.
    if (!holding_ || (item && !item->IsBeingDestroyed())) return item;
    engine::Log::Warning(engine::Str("'", CarrierName(), "' held '", heldName_,
                                     "', destroyed elsewhere: nothing to ", action));
    heldItem_.Reset();
    holding_ = false;
    return nullptr;
}

void Interact::Equip() {
    // Dropping comes before every check, so the old item is let go even when no new one can be
    // taken. It also loses its parent here and so counts as free again below.
    Reset();
    engine::GameObject* hand = position.get();
    if (!hand) {
        if (!reportedNoHand_)
            engine::Log::Error(engine::Str("Interact on '", gameObject()->name(),
                                           "': no hand (position) set, nothing can be equipped"));
        reportedNoHand_ = true;
        return;
    }
    engine::GameObject* item = itemInReach_.get();
    // A parent means that the item is already in a hand or part of something else, so it cannot be
    // taken.
    if (!item || item->IsBeingDestroyed() || item->transform()->parent() || heldItem_) return;
    IgnoreCarrier(*item, true);
    engine::Transform* t = item->transform();
    t->SetParent(hand->transform(), false);
    t->SetPosition(hand->transform()->position());
    // A kinematic body is not moved by gravity or forces, so the item stays with the hand.
    if (auto* body = item->GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(true);
    if (auto* equipable = item->GetComponent<Equipable>()) {
        // The offset is added to the hand's angle in degrees: a hand at 30 with an offset of 90
        // turns the item to 120. Items without Equipable skip this.
        const float angle = hand->transform()->eulerAngles().z + equipable->rotationOffset;
        t->SetRotation(engine::Quaternion::Euler(0, 0, angle));
    }
    if (auto* flipper = item->GetComponent<RotationFlipper>()) flipper->activeRotationFlip = true;
    heldItem_ = item;
    holding_ = true;
    heldName_ = item->name();
}

void Interact::Reset() {
    engine::GameObject* item = HeldItemStillHere("drop");
    // The state is cleared before the early return, so the hand is empty on every path; the local
    // pointer still serves the steps below.
    heldItem_.Reset();
    holding_ = false;
    if (!item) return;
    IgnoreCarrier(*item, false);
    if (auto* body = item->GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(false);
    if (auto* flipper = item->GetComponent<RotationFlipper>()) flipper->activeRotationFlip = false;
    item->transform()->SetParent(nullptr, true);
}

void Interact::Use() {
    engine::GameObject* item = HeldItemStillHere("use");
    if (!item) return;
    // The carrier's body is optional, so implementers of interact must expect null.
    if (auto* usable = item->GetComponent<IInteractable>())
        usable->interact(parent ? parent->gameObject() : nullptr);
}

}  // namespace ragdoll
