/*
 * Ties a Box2D joint to the life of its component: enabling creates it, disabling or destroying
 * the component removes it. Create checks both bodies, brings them to their transforms, calls
 * Configure if that is still due, and then CreateJoint. While Box2D is locked, Create and Destroy
 * put themselves off through RunUnlocked, with a Ref that tells them whether the component still
 * exists.
 */
#include "engine/physics/joint_2d.h"

#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/component_label.h"
#include "engine/physics/internal/box2d_bridge.h"
#include "engine/physics/internal/joint_defs_2d.h"
#include "engine/physics/internal/physics_world_2d_impl.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

Joint2D::~Joint2D() {
    if (joint_ && world_) world_->world().DestroyJoint(ToB2(joint_));
}

void Joint2D::OnEnable() {
    Create();
}

void Joint2D::OnDisable() {
    Destroy();
}

void Joint2D::OnDestroy() {
    Destroy();
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    // A destroyed connected body also reads as null. Passing null must then still go through,
    // since it clears hadConnectedBody_ and so lets the joint attach to the ground.
    if (body == connectedBody_.get() && (body || !hadConnectedBody_)) return;
    connectedBody_.Reset(body);
    hadConnectedBody_ = body != nullptr;
    // Another body calls for a new Configure; a plain Recreate keeps the values found before.
    configured_ = false;
    Destroy();
    if (isActiveAndEnabled()) Create();
}

void Joint2D::SetEnableCollision(bool enable) {
    if (enable == enableCollision_) return;
    enableCollision_ = enable;
    Recreate();
}

void Joint2D::Recreate() {
    // Without a joint there is nothing to rebuild: the next Create reads the current settings
    // anyway.
    if (!joint_) return;
    Destroy();
    Create();
}

void PrepareJointDef(const Joint2D& joint, b2JointDef& def, b2Body* bodyA, b2Body* bodyB) {
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.collideConnected = joint.enableCollision();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&joint);
}

void Joint2D::Create() {
    if (joint_ || !isActiveAndEnabled() || IsDestroying()) return;
    GameObject* go = gameObject();
    if (!go->scene()) return;
    if (!world_) world_ = &PhysicsWorld2DImpl::Of(go->scene()->GetSystem<PhysicsWorld2D>());
    if (world_->IsLocked()) {
        world_->RunUnlocked([ref = Ref<Joint2D>(this)] {
            if (ref) ref->Create();
        });
        return;
    }
    auto fail = [this](const std::string& why) {
        // The same reason is logged once, however often Create is tried. Getting past the checks
        // clears lastError_, so a later failure is logged again.
        if (why != lastError_)
            Log::Error(ComponentLabel(*this) + ": " + why + "; the joint is inactive");
        lastError_ = why;
    };
    Rigidbody2D* own = attachedRigidbody();
    if (!own) return fail("there is no Rigidbody2D on its object");
    Rigidbody2D* other = connectedBody_.get();
    if (other) {
        // Remembered because the reference reads as null once the body is destroyed, and null
        // alone would tie the joint to the ground.
        hadConnectedBody_ = true;
        if (other == own) return fail("it is connected to its own body");
    } else if (hadConnectedBody_) {
        return;  // the connected body is gone
    }
    BodyHandle* a = own->EnsureBody();
    BodyHandle* b = other ? other->EnsureBody() : ToHandle(world_->groundBody());
    if (!a || !b) return;
    lastError_.clear();
    // Anchors come from the transforms: bring both bodies to them first.
    own->SyncFromTransform();
    if (other) other->SyncFromTransform();
    if (!configured_) {
        Configure(a, b);
        configured_ = true;
    }
    joint_ = CreateJoint(*world_, a, b);
}

void Joint2D::Destroy() {
    if (!joint_ || !world_) return;
    if (world_->IsLocked()) {
        world_->RunUnlocked([ref = Ref<Joint2D>(this)] {
            // If the component was enabled again in the meantime, the joint is kept: the Create of
            // that moment found joint_ still set and did nothing.
            if (ref && !ref->isActiveAndEnabled()) ref->Destroy();
        });
        return;
    }
    b2Joint* joint = ToB2(joint_);
    joint_ = nullptr;
    world_->world().DestroyJoint(joint);
}

Vector2 Joint2D::reactionForce() const {
    const float dt = Time::fixedDeltaTime();
    // Box2D wants the inverse time step to turn the last impulse into a force: at 0.02 s that is
    // 50, so an impulse of 3 reads as 150. A zero step gives a zero force instead of a division by
    // zero.
    return joint_ && dt > 0 ? FromB2(ToB2(joint_)->GetReactionForce(1.0f / dt)) : Vector2();
}

float Joint2D::reactionTorque() const {
    const float dt = Time::fixedDeltaTime();
    return joint_ && dt > 0 ? ToB2(joint_)->GetReactionTorque(1.0f / dt) : 0.0f;
}

}  // namespace engine
