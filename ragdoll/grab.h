#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/layers.h"
#include "engine/core/ref.h"
#include "engine/input/input_action.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/joint_2d.h"
#include "ragdoll/input_system.h"
#include "ragdoll/input_system_switcher.h"

namespace ragdoll {

class RagdollLimb;

// The kind of joint a grab makes.
enum class GrabMode { Hinge = 0, Fixed = 1, Spring = 2 };

// On a limb (a hand): joins the limb to whatever it starts touching. While the grab input is held
// the joint stays until a new contact replaces it; without the input it lasts until the next frame
// update. A grab on a body weighs the hand down (gravity scale 3) so the carried load hangs from
// it.
class Grab : public engine::Component, public IInputSystem {
public:
    // Gravity scale of the grabbing limb while it holds a body.
    static constexpr float kHoldingGravityScale = 3;

    GrabMode grabMode = GrabMode::Hinge;
    // Optional: where on the limb a hinge holds on (its local position).
    engine::Ref<engine::GameObject> grabPoint;
    float springfrequency = 1;
    // Layers of the limbs that may grab (the receiving side of the contact).
    engine::LayerMask grabLayer;
    bool useNewInputSystem = InputSystemSwitcher::UseNewInputSystem;

    bool UseNewInputSystem() override { return useNewInputSystem; }
    void SetUseNewInputSystem(bool value) override { useNewInputSystem = value; }

    // The input action's callback: held from its start to its cancel.
    void OnGrab(const engine::InputActionContext& context);

    bool isGrabbing() const { return isGrabbing_; }
    engine::Joint2D* grabJoint() const { return grabJoint_.get(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLimbContact(const engine::Collision2D& report);
    // Lets go: the limb's gravity scale comes back and the joint goes at once.
    void Reset();

    engine::Ref<RagdollLimb> limb_;
    engine::ListenerId listener_ = 0;
    bool isGrabbing_ = false;
    engine::Ref<engine::Joint2D> grabJoint_;
    float savedGravityScale_ = 0;
    bool gravityScaleSet_ = false;
};

}  // namespace ragdoll
