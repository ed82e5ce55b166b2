#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/matrix4x4.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector2.h"
#include "engine/physics/physics_handles.h"

namespace engine {

class Collider2D;
class Joint2D;
class PhysicsWorld2DImpl;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

// A 2D rigid body on its object. Colliders on the object and on descendants without a body of their
// own attach to it. Angles are degrees (counter-clockwise), angular velocities degrees per second.
// Mass, rotational inertia (about the centre of mass) and the centre of mass can each be set on
// their own and survive collider changes; while unset they follow the shapes of the solid
// (non-trigger) colliders. Every write that changes the motion wakes the body. A disabled body is
// not simulated (its colliders stay on it, out of the world); a destroyed one hands its colliders
// to the nearest body above, or to the world.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    // Becoming kinematic stops the body: its velocities are zeroed.
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);

    float mass() const;
    void SetMass(float mass);
    // Mass from the colliders' areas and densities instead of `mass`.
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool automatic);
    // About the centre of mass.
    float inertia() const;
    void SetInertia(float inertia);
    void ResetInertia();
    // In the body's local space.
    Vector2 centerOfMass() const;
    void SetCenterOfMass(const Vector2& localPoint);
    void ResetCenterOfMass();
    Vector2 worldCenterOfMass() const;

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void SetSleepMode(RigidbodySleepMode2D mode);
    CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    // Velocity of the centre of mass.
    Vector2 velocity() const;
    void SetVelocity(const Vector2& velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 GetPointVelocity(const Vector2& worldPoint) const;

    // The body's origin and angle. Setting them teleports the body and its transform at once.
    Vector2 position() const;
    void SetPosition(const Vector2& position);
    float rotation() const;
    void SetRotation(float degrees);
    // For the next step only: the velocity (angular velocity) is set so that the body arrives at
    // the target by the end of the step whatever its drag and gravity, and is put back afterwards
    // (forces, contacts and joints still push it during that step). MoveRotation takes the shorter
    // way round and leaves the linear motion alone; MovePosition leaves the turning alone. Box2D
    // moves a body at most 90 degrees and 2 units per step, so larger moves take longer.
    void MovePosition(const Vector2& position);
    void MoveRotation(float degrees);

    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(const Vector2& localForce, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(const Vector2& force, const Vector2& worldPoint,
                            ForceMode2D mode = ForceMode2D::Force);
    // Newton metres (or their impulse), counter-clockwise positive.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();
    bool simulated() const;

    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

private:
    friend void RegisterPhysicsComponents();
    // The world, the colliders and the joints drive the body through the plumbing below.
    friend class Collider2D;
    friend class Joint2D;
    friend class PhysicsWorld2DImpl;

    // The physics body (created on first need); null when the world cannot have one yet.
    BodyHandle* body() const { return body_; }
    BodyHandle* EnsureBody();
    void AttachCollider(Collider2D* collider);
    void DetachCollider(Collider2D* collider);
    void RefreshMass();
    void SyncFromTransform();
    void ApplyMoves(float dt);
    void FinishMoves();
    void WriteToTransform();
    int hierarchyDepth() const { return depth_; }

    bool IsDynamic() const { return bodyType_ == RigidbodyType2D::Dynamic; }
    void ApplyBodyType();
    void Teleport(const Vector2& position, float radians);
    void Rebase();
    void WriteTransform(bool rebase);
    void Touch();
    void DestroyBody();

    // Template fields.
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    CollisionDetectionMode2D collisionDetectionMode_ = CollisionDetectionMode2D::Discrete;
    float inertiaOverride_ = -1;  // <= 0: from the shapes

    PhysicsWorld2DImpl* world_ = nullptr;
    BodyHandle* body_ = nullptr;
    std::vector<Collider2D*> colliders_;

    bool customCenter_ = false;
    Vector2 customCenterOfMass_;
    float appliedMass_ = 1;
    float appliedInertia_ = 0;
    Vector2 appliedCenter_;

    // A pending move for the next step, and what to put back afterwards.
    bool moveRotation_ = false;
    bool movePosition_ = false;
    float moveAngle_ = 0;
    Vector2 moveTarget_;
    float savedAngularVelocity_ = 0;
    Vector2 savedVelocity_;

    // Write-back state: how the transform's local pose follows the body since the last rebase.
    Matrix4x4 parentInverse_ = Matrix4x4::Identity();
    bool hasParent_ = false;
    Quaternion baseLocalRotation_;
    float baseAngle_ = 0;
    float turnSign_ = 1;
    float worldZ_ = 0;
    Vector2 writtenPosition_;
    float writtenAngle_ = 0;
    bool moverQueued_ = false;  // in the world's list of bodies with moves this step
    int depth_ = 0;
};

}  // namespace engine
