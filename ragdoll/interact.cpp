#include "ragdoll/interact.h"

#include <algorithm>

#include "engine/core/game_object.h"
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
    if (other.gameObject()->CompareTag(kItemTag) && itemInReach_ == other.gameObject())
        itemInReach_.Reset();
}

void Interact::Update() {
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

std::vector<engine::Collider2D*> Interact::CarrierColliders() const {
    std::vector<engine::Collider2D*> colliders;
    if (engine::GameObject* carrier = root.get())
        GetActiveComponentsInChildren<engine::Collider2D>(*carrier, colliders);
    // A trigger never collides; ignoring the reach trigger would end the overlap that keeps the
    // held item within reach.
    std::erase_if(colliders, [](engine::Collider2D* c) { return c->isTrigger(); });
    return colliders;
}

void Interact::IgnoreCarrier(engine::GameObject& item, bool ignore) const {
    engine::Collider2D* itemCollider = item.GetComponent<engine::Collider2D>();
    if (!itemCollider) return;
    for (engine::Collider2D* c : CarrierColliders())
        engine::Physics2D::IgnoreCollision(c, itemCollider, ignore);
}

void Interact::Equip() {
    Reset();
    engine::GameObject* item = itemInReach_.get();
    engine::GameObject* hand = position.get();
    if (!item || item->IsBeingDestroyed() || item->transform()->parent() || heldItem_ || !hand)
        return;
    IgnoreCarrier(*item, true);
    engine::Transform* t = item->transform();
    t->SetParent(hand->transform(), false);
    t->SetPosition(hand->transform()->position());
    if (auto* body = item->GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(true);
    if (auto* equipable = item->GetComponent<Equipable>()) {
        const float angle = hand->transform()->eulerAngles().z + equipable->rotationOffset;
        t->SetRotation(engine::Quaternion::Euler(0, 0, angle));
    }
    if (auto* flipper = item->GetComponent<RotationFlipper>()) flipper->activeRotationFlip = true;
    heldItem_ = item;
}

void Interact::Reset() {
    // An item destroyed by someone else is simply no longer held.
    engine::GameObject* item = heldItem_.get();
    heldItem_.Reset();
    if (!item || item->IsBeingDestroyed()) return;
    IgnoreCarrier(*item, false);
    if (auto* body = item->GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(false);
    if (auto* flipper = item->GetComponent<RotationFlipper>()) flipper->activeRotationFlip = false;
    item->transform()->SetParent(nullptr, true);
}

void Interact::Use() {
    engine::GameObject* item = heldItem_.get();
    if (!item || item->IsBeingDestroyed()) return;
    if (auto* usable = item->GetComponent<IInteractable>())
        usable->interact(parent ? parent->gameObject() : nullptr);
}

}  // namespace ragdoll
