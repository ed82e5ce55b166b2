#include "ragdoll/grab.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/fixed_joint_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/spring_joint_2d.h"
#include "ragdoll/input_polling.h"
#include "ragdoll/ragdoll_limb.h"

namespace ragdoll {

void Grab::Start() {
    limb_ = GetComponent<RagdollLimb>();
    if (!limb_) return;
    listener_ = limb_->OnRagdollLimbCollisionEnter2D.AddListener(
        [self = engine::Ref<Grab>(this)](RagdollLimb*, const engine::Collision2D& report) {
            if (self && !self->IsBeingDestroyed()) self->OnLimbContact(report);
        });
}

void Grab::OnDestroy() {
    // A grab removed while holding must not leave its joint and the heavy hand behind.
    Reset();
    if (limb_ && listener_) limb_->OnRagdollLimbCollisionEnter2D.RemoveListener(listener_);
    listener_ = 0;
}

void Grab::OnLimbContact(const engine::Collision2D& report) {
    engine::Collider2D* own = report.otherCollider.get();
    if (!own || !grabLayer.Contains(own->gameObject()->layer())) return;
    Reset();
    engine::GameObject* go = gameObject();
    engine::Joint2D* joint = nullptr;
    switch (grabMode) {
        case GrabMode::Spring: {
            auto* spring = go->AddComponent<engine::SpringJoint2D>();
            spring->SetFrequency(springfrequency);
            joint = spring;
            break;
        }
        case GrabMode::Fixed:
            joint = go->AddComponent<engine::FixedJoint2D>();
            break;
        case GrabMode::Hinge:
        default: {
            auto* hinge = go->AddComponent<engine::HingeJoint2D>();
            // The hinge holds at the grab point, or else where the hand touched; its connected
            // anchor is worked out from the current placement, so the same world point is held
            // and the hand does not jump.
            if (grabPoint) {
                const engine::Vector3 local = grabPoint->transform()->localPosition();
                hinge->SetAnchor({local.x, local.y});
            } else if (!report.contacts.empty()) {
                const engine::Vector2 touch = report.contacts.front().point;
                const engine::Vector3 local =
                    transform()->InverseTransformPoint({touch.x, touch.y, 0});
                hinge->SetAnchor({local.x, local.y});
            }
            joint = hinge;
            break;
        }
    }
    grabJoint_ = joint;
    engine::Rigidbody2D* touched = report.rigidbody.get();
    engine::Rigidbody2D* body = limb_ ? limb_->rigidbody.get() : nullptr;
    if (touched && body) {
        savedGravityScale_ = body->gravityScale();
        body->SetGravityScale(kHoldingGravityScale);
        gravityScaleSet_ = true;
        joint->SetConnectedBody(touched);
    }
}

void Grab::Reset() {
    if (gravityScaleSet_) {
        if (engine::Rigidbody2D* body = limb_ ? limb_->rigidbody.get() : nullptr)
            body->SetGravityScale(savedGravityScale_);
        gravityScaleSet_ = false;
    }
    if (engine::Joint2D* joint = grabJoint_.get()) {
        // Disabled first: a destroyed component lingers until the end of the frame, and the
        // joint must not hold on through the frame's remaining physics steps.
        joint->SetEnabled(false);
        if (engine::Scene* s = scene()) s->Destroy(joint);
    }
    grabJoint_.Reset();
}

void Grab::Update() {
    if (!isGrabbing_) Reset();
    if (useNewInputSystem) return;
    if (InputPolling::MouseButtonDown(1)) {
        isGrabbing_ = true;
    } else if (InputPolling::MouseButtonUp(1)) {
        isGrabbing_ = false;
    }
}

void Grab::OnGrab(const engine::InputActionContext& context) {
    if (!useNewInputSystem) return;
    if (context.started()) {
        isGrabbing_ = true;
    } else if (context.canceled()) {
        isGrabbing_ = false;
    }
}

}  // namespace ragdoll
