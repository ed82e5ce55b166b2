#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/input_action.h"
#include "engine/physics/rigidbody_2d.h"
#include "ragdoll/input_system.h"
#include "ragdoll/input_system_switcher.h"

namespace ragdoll {

// On a ragdoll: picks up a free item lying within its reach (a trigger on its own object) into the
// hand `position`, drops it again, and uses it (IInteractable) with the carrier's body `parent`.
// While held, the item does not collide with the carrier's colliders.
class Interact : public engine::Component, public IInputSystem {
public:
    // The tag of the items it can equip.
    static constexpr std::string_view kItemTag = "Item";

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Rigidbody2D> parent;
    engine::Ref<engine::GameObject> position;
    bool useNewInputSystem = InputSystemSwitcher::UseNewInputSystem;

    bool UseNewInputSystem() override { return useNewInputSystem; }
    void SetUseNewInputSystem(bool value) override { useNewInputSystem = value; }

    // Drops the held item, if any.
    void Reset();
    // Input-action callbacks, acting when the action has just started.
    void OnInteract(const engine::InputActionContext& context);
    void OnAttack(const engine::InputActionContext& context);

    void Equip();
    void Use();

    engine::GameObject* itemInReach() const { return itemInReach_.get(); }
    engine::GameObject* heldItem() const { return heldItem_.get(); }

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    // The colliders of `root` and its active descendants, but for the reach on this object.
    std::vector<engine::Collider2D*> CarrierColliders() const;
    void IgnoreCarrier(engine::GameObject& item, bool ignore) const;
    // The held item, or null (with a warning, once) when someone else has destroyed it.
    engine::GameObject* HeldItemStillHere(std::string_view action);
    std::string CarrierName() const;

    engine::Ref<engine::GameObject> itemInReach_;
    engine::Ref<engine::GameObject> heldItem_;
    // Kept apart from the handle, which reads null once the item is gone for good.
    bool holding_ = false;
    std::string heldName_;
    bool reportedNoHand_ = false;
};

}  // namespace ragdoll
