/*
 * Ties a component to a Box2D body. The settings live in the component's fields, so many can
 * change before a body exists; EnsureBody applies them when it makes one. RefreshMass sums the
 * attached colliders into the body's mass, SyncFromTransform takes the transform's pose in and
 * WriteToTransform puts the body's pose back. body_ is null without a body, and helpers such as
 * Teleport and Rebase rely on their callers to have checked it. Work that must not happen during a
 * step goes through RunUnlocked with a Ref, and the callback checks the state again, since it may
 * run later.
 */
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/component_label.h"
#include "engine/physics/frame_2d.h"
#include "engine/physics/internal/box2d_bridge.h"
#include "engine/physics/internal/collider_geometry.h"
#include "engine/physics/internal/physics_world_2d_impl.h"
#include "engine/physics/physics_math.h"
#include "engine/physics/physics_world_2d.h"

namespace engine {

namespace {

// Any value other than Kinematic or Static, even one outside the enum, gives a dynamic body.
b2BodyType ToB2Type(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// The floor that EnsureBody, SetMass and RefreshMass share, so that a body never gets a zero or
// negative mass.
constexpr float kMinMass = 1e-4f;

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (!body_ || !world_) return;
    // Freed without OnDestroy (never awakened) or at scene teardown: quietly.
    ContactDispatcher& contacts = world_->contacts();
    // The earlier setting is put back at the end, so a dispatcher that was already silent stays
    // silent after this one body is gone.
    const bool wasSilent = contacts.silent();
    contacts.SetSilent(true);
    for (Collider2D* c : colliders_) c->ForgetBody();
    colliders_.clear();
    DestroyBody();
    contacts.SetSilent(wasSilent);
}

// Makes the body on first use and returns the existing one after that. The result is null when the
// object has no scene, is being destroyed, has a non-finite position or the world is in the middle
// of a step, so callers must test it.
BodyHandle* Rigidbody2D::EnsureBody() {
    if (body_) return body_;
    GameObject* go = gameObject();
    if (!go || !go->scene() || IsDestroying() || go->IsDestroying() || !IsAlive()) return nullptr;
    world_ = &PhysicsWorld2DImpl::Of(go->scene()->GetSystem<PhysicsWorld2D>());
    if (world_->IsLocked()) return nullptr;
    const Frame2D frame = FrameOf(*transform());
    if (!IsFinite(frame.position) || !std::isfinite(frame.angle)) {
        Log::Error(ComponentLabel(*this) +
                   ": the object's position is not a finite number; it has no body");
        return nullptr;
    }
    // Written as !(x > 0) so that NaN, which fails every comparison, is caught along with zero and
    // negative values.
    if (!(mass_ > 0) || !std::isfinite(mass_)) {
        Log::Error(Str(ComponentLabel(*this), ": mass ", mass_, " is not a positive number; using ",
                       kMinMass));
        mass_ = kMinMass;
    }
    if (!(drag_ >= 0) || !std::isfinite(drag_)) drag_ = 0;
    if (!(angularDrag_ >= 0) || !std::isfinite(angularDrag_)) angularDrag_ = 0;
    if (!std::isfinite(gravityScale_)) gravityScale_ = 1;
    // Any value that is not positive means no override; -1 is the usual mark for it.
    if (!std::isfinite(inertiaOverride_)) inertiaOverride_ = -1;

    b2BodyDef def;
    def.type = ToB2Type(bodyType_);
    def.position = ToB2(frame.position);
    def.angle = frame.angle;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.bullet = collisionDetectionMode_ == CollisionDetectionMode2D::Continuous;
    def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    // The body may be made while the component is inactive; OnEnable then switches it on.
    def.enabled = isActiveAndEnabled();
    // Lets code that holds only the b2Body find its way back to this component.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = ToHandle(world_->world().CreateBody(&def));
    world_->AddBody(this);
    // The body has just taken its pose from the transform, so that pose becomes the base for later
    // writes, and clearing hasChanged keeps the next sync from reading it again.
    Rebase();
    transform()->hasChanged = false;
    RefreshMass();
    return body_;
}

void Rigidbody2D::OnEnable() {
    if (!EnsureBody()) return;
    if (!ToB2(body_)->IsEnabled()) {
        world_->RunUnlocked([ref = Ref<Rigidbody2D>(this)] {
            if (!ref || !ref->body_ || !ref->isActiveAndEnabled()) return;
            // Takes in any move made while the body was off before it can touch something at its
            // old place.
            ref->SyncFromTransform();
            ToB2(ref->body_)->SetEnabled(true);
        });
    }
    // Colliders below that were on another body (or static) belong to this one now.
    std::vector<Collider2D*> below;
    gameObject()->GetComponentsInChildren(below);
    for (Collider2D* c : below) {
        // FindBody decides the owner, so a collider that belongs to another body further down is
        // left alone, as is one already attached here.
        if (c->activeInPhysics() && c->attachedRigidbody() != this && c->FindBody() == this)
            c->Attach();
    }
}

void Rigidbody2D::OnDisable() {
    if (!body_) return;
    world_->RunUnlocked([ref = Ref<Rigidbody2D>(this)] {
        // If the component was enabled again before this ran, the body stays on.
        if (!ref || !ref->body_ || ref->isActiveAndEnabled()) return;
        // Held contacts are flushed before SetEnabled(false), because Box2D destroys the body's
        // contacts there; the resulting callbacks are then delivered at once.
        for (Collider2D* c : ref->colliders_) ref->world_->contacts().FlushHeld(c);
        ToB2(ref->body_)->SetEnabled(false);
        ref->world_->DeliverContacts();
    });
}

void Rigidbody2D::OnDestroy() {
    if (!body_) return;
    // A copy, because DetachCollider erases from colliders_ and the same colliders are needed
    // again once the body is gone.
    std::vector<Collider2D*> orphans = colliders_;
    for (Collider2D* c : orphans) c->Detach();
    DestroyBody();
    for (Collider2D* c : orphans) {
        // Colliders that outlive this component look for another owner. This comes after
        // DestroyBody, and delivery waits until they have been attached again.
        if (c->IsAlive() && !c->IsDestroying() && c->isActiveAndEnabled()) c->Attach();
    }
    world_->DeliverContacts();
}

void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    b2Body* body = ToB2(body_);
    // Cleared before the body is destroyed, since Box2D reports the end of its contacts during
    // DestroyBody and anything reached from there should find no body.
    body_ = nullptr;
    world_->RemoveBody(this);
    world_->world().DestroyBody(body);
}

// A collider that is already listed is not added twice, but the mass is still summed again.
void Rigidbody2D::AttachCollider(Collider2D* collider) {
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end())
        colliders_.push_back(collider);
    RefreshMass();
}

void Rigidbody2D::DetachCollider(Collider2D* collider) {
    std::erase(colliders_, collider);
    RefreshMass();
}

// Works out mass, centre and inertia from the colliders, lets the explicit settings override them
// and hands the result to Box2D. During a step it puts itself off, and the later call reads
// whatever the fields hold by then.
void Rigidbody2D::RefreshMass() {
    if (!body_) return;
    if (world_->IsLocked()) {
        world_->RunUnlocked([ref = Ref<Rigidbody2D>(this)] {
            if (ref) ref->RefreshMass();
        });
        return;
    }
    // Shape mass properties in double precision: Box2D's own sum loses small inertias next to large
    // offsets (and asserts on them).
    double shapeMass = 0, mx = 0, my = 0, originInertia = 0;
    for (const Collider2D* c : colliders_) {
        const ColliderGeometry& g = c->geometry();
        if (g.empty() || !(c->density() > 0) || c->isTrigger())
            continue;  // triggers are not matter
        const double m = g.area * c->density();
        shapeMass += m;
        mx += m * g.centroidX;
        my += m * g.centroidY;
        // Parallel axis rule: each piece's inertia about its own centroid plus m * d^2 brings it
        // to the body's origin. Two unit squares of density 1 centred at x = 0 and x = 2 give mass
        // 2, 1/6 + 1/6 + 4 here, and centre x = 1; line by line below, taking off 2 * 1^2 leaves 2
        // 1/3 about that centre.
        originInertia +=
            c->density() * g.inertia + m * (g.centroidX * g.centroidX + g.centroidY * g.centroidY);
    }
    double cx = 0, cy = 0, centerInertia = 0;
    if (shapeMass > 0) {
        cx = mx / shapeMass;
        cy = my / shapeMass;
        // Rounding could push the difference slightly below zero, hence the floor.
        centerInertia = std::max(0.0, originInertia - shapeMass * (cx * cx + cy * cy));
    }
    float mass = useAutoMass_ ? static_cast<float>(shapeMass) : mass_;
    // With automatic mass and no solid colliders the sum is 0 and the body gets mass 1; a sum
    // below kMinMass is treated the same way.
    if (!(mass >= kMinMass)) mass = useAutoMass_ ? 1.0f : kMinMass;
    const Vector2 center = customCenter_ ? customCenterOfMass_
                                         : Vector2(static_cast<float>(cx), static_cast<float>(cy));
    // The inertia is scaled to the mass in use: shapes that weigh 2 on a body with mass 6 give
    // three times their own inertia. Without shapes or an override it is 0.
    float inertia =
        inertiaOverride_ > 0
            ? inertiaOverride_
            : (shapeMass > 0 ? static_cast<float>(centerInertia * (mass / shapeMass)) : 0.0f);
    // Kept for the getters, because Box2D ignores SetMassData on bodies that are not dynamic.
    appliedMass_ = mass;
    appliedCenter_ = center;
    appliedInertia_ = inertia;

    b2MassData data;
    data.mass = mass;
    data.center = ToB2(center);
    data.I = 0;
    if (inertia > 0) {
        // Box2D stores I about the origin and takes the centre part back out; make sure that part
        // stays positive in float arithmetic, as it asserts otherwise.
        const float shift = mass * b2Dot(data.center, data.center);
        data.I = inertia + shift;
        while (!(data.I - shift > 0)) data.I = std::nextafter(data.I, INFINITY);
    }
    ToB2(body_)->SetMassData(&data);
}

// Before a body exists an automatic mass has not been summed yet, so it reads as 0.
float Rigidbody2D::mass() const {
    if (body_) return appliedMass_;
    return useAutoMass_ ? 0.0f : mass_;
}

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log::Warning(Str(ComponentLabel(*this), ": mass ", mass,
                         " is not a positive number; using ", kMinMass));
        mass = kMinMass;
    }
    // Compared after the correction, so passing a bad value repeatedly neither recomputes the mass
    // nor wakes the body again.
    if (mass == mass_) return;
    mass_ = mass;
    RefreshMass();
    Touch();
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
    if (automatic == useAutoMass_) return;
    useAutoMass_ = automatic;
    RefreshMass();
    Touch();
}

float Rigidbody2D::inertia() const {
    if (body_) return appliedInertia_;
    return inertiaOverride_ > 0 ? inertiaOverride_ : 0.0f;
}

void Rigidbody2D::SetInertia(float inertia) {
    if (!(inertia > 0) || !std::isfinite(inertia)) {
        Log::Warning(Str(ComponentLabel(*this), ": inertia ", inertia,
                         " is not a positive number; ignored"));
        return;
    }
    if (inertia == inertiaOverride_) return;
    inertiaOverride_ = inertia;
    RefreshMass();
    Touch();
}

void Rigidbody2D::ResetInertia() {
    if (inertiaOverride_ <= 0) return;
    inertiaOverride_ = -1;
    RefreshMass();
    Touch();
}

Vector2 Rigidbody2D::centerOfMass() const {
    if (body_) return appliedCenter_;
    return customCenter_ ? customCenterOfMass_ : Vector2();
}

void Rigidbody2D::SetCenterOfMass(const Vector2& localPoint) {
    if (!IsFinite(localPoint)) return;
    if (customCenter_ && localPoint == customCenterOfMass_) return;
    customCenter_ = true;
    customCenterOfMass_ = localPoint;
    RefreshMass();
    Touch();
}

void Rigidbody2D::ResetCenterOfMass() {
    if (!customCenter_) return;
    customCenter_ = false;
    RefreshMass();
    Touch();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (body_) return FromB2(ToB2(body_)->GetWorldCenter());
    return Vector2(transform()->TransformPoint(Vector3(centerOfMass())));
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    ApplyBodyType();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

// bodyType_ is already set when this runs. If the world is stepping, the deferred call reads it
// then, so the last of several changes wins and a change back to the same type does nothing.
void Rigidbody2D::ApplyBodyType() {
    if (!body_) return;
    if (world_->IsLocked()) {
        world_->RunUnlocked([ref = Ref<Rigidbody2D>(this)] {
            if (ref) ref->ApplyBodyType();
        });
        return;
    }
    const b2BodyType type = ToB2Type(bodyType_);
    if (ToB2(body_)->GetType() == type) return;
    // Box2D recreates every contact of the body; pairs that go on touching report nothing.
    ContactDispatcher& contacts = world_->contacts();
    contacts.SetHolding(true);
    ToB2(body_)->SetType(type);
    contacts.SetHolding(false);
    // A kinematic body has no forces to slow it, so speed left from its dynamic time would carry
    // it on for good.
    if (bodyType_ == RigidbodyType2D::Kinematic) {
        ToB2(body_)->SetLinearVelocity(b2Vec2_zero);
        ToB2(body_)->SetAngularVelocity(0);
    }
    // SetType makes Box2D recompute the mass from its own fixtures; this puts the component's
    // values back.
    RefreshMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale) || scale == gravityScale_) return;
    gravityScale_ = scale;
    if (body_) ToB2(body_)->SetGravityScale(scale);
    Touch();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    if (body_) ToB2(body_)->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    if (body_) ToB2(body_)->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    if (freeze == freezeRotation_) return;
    freezeRotation_ = freeze;
    if (!body_) return;
    world_->RunUnlocked([ref = Ref<Rigidbody2D>(this)] {
        if (!ref || !ref->body_) return;
        // Box2D resets the mass: put ours back.
        ToB2(ref->body_)->SetFixedRotation(ref->freezeRotation_);
        ref->RefreshMass();
        ref->Touch();
    });
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    sleepMode_ = mode;
    if (body_) ToB2(body_)->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    collisionDetectionMode_ = mode;
    if (body_) ToB2(body_)->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(ToB2(body_)->GetLinearVelocity()) : Vector2();
}

void Rigidbody2D::SetVelocity(const Vector2& v) {
    if (!body_ || !IsFinite(v)) return;
    // An explicit velocity cancels a pending MovePosition, even when the velocity turns out to be
    // unchanged. That case returns before Touch, so setting zero on a sleeping body does not wake
    // it.
    movePosition_ = false;
    if (FromB2(ToB2(body_)->GetLinearVelocity()) == v) return;
    ToB2(body_)->SetLinearVelocity(ToB2(v));
    Touch();
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? ToB2(body_)->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!body_ || !std::isfinite(degreesPerSecond) || freezeRotation_) return;
    moveRotation_ = false;
    const float w = degreesPerSecond * Mathf::Deg2Rad;
    if (ToB2(body_)->GetAngularVelocity() == w) return;
    ToB2(body_)->SetAngularVelocity(w);
    Touch();
}

Vector2 Rigidbody2D::GetPointVelocity(const Vector2& worldPoint) const {
    return body_ ? FromB2(ToB2(body_)->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)))
                 : Vector2();
}

Vector2 Rigidbody2D::position() const {
    return body_ ? FromB2(ToB2(body_)->GetPosition()) : FrameOf(*transform()).position;
}

void Rigidbody2D::SetPosition(const Vector2& position) {
    if (!body_ || !IsFinite(position)) return;
    Teleport(position, ToB2(body_)->GetAngle());
}

// With a body the angle is not wrapped: after two full turns it reads 720.
float Rigidbody2D::rotation() const {
    return (body_ ? ToB2(body_)->GetAngle() : FrameOf(*transform()).angle) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!body_ || !std::isfinite(degrees)) return;
    Teleport(FromB2(ToB2(body_)->GetPosition()), degrees * Mathf::Deg2Rad);
}

// Moves the body at once, with no sweep between the poses, and writes the transform in the same
// call so that both agree immediately. Needs body_ to be set, which is why the deferred call
// checks it again.
void Rigidbody2D::Teleport(const Vector2& position, float radians) {
    if (world_->IsLocked()) {
        world_->RunUnlocked([ref = Ref<Rigidbody2D>(this), position, radians] {
            if (ref && ref->body_) ref->Teleport(position, radians);
        });
        return;
    }
    ToB2(body_)->SetTransform(ToB2(position), radians);
    Touch();
    WriteTransform(true);
}

// Only notes the target; ApplyMoves turns it into a velocity. A second call before the step
// replaces the first.
void Rigidbody2D::MovePosition(const Vector2& position) {
    if (!body_ || !IsFinite(position) || bodyType_ == RigidbodyType2D::Static) return;
    movePosition_ = true;
    moveTarget_ = position;
    world_->AddMover(this);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!body_ || !std::isfinite(degrees) || bodyType_ == RigidbodyType2D::Static ||
        freezeRotation_)
        return;
    moveRotation_ = true;
    moveAngle_ = degrees * Mathf::Deg2Rad;
    world_->AddMover(this);
}

void Rigidbody2D::ApplyMoves(float dt) {
    if (!body_) return;
    // Before it moves a dynamic body, Box2D adds gravity to its velocities and then divides them by
    // (1 + dt * damping); the velocities set here are the ones that turn into the wanted ones. A
    // body asleep where it should be is left asleep (a velocity set against gravity would wake it).
    const bool dynamic = ToB2(body_)->GetType() == b2_dynamicBody;
    const float angle = ToB2(body_)->GetAngle();
    float w = ToB2(body_)->GetAngularVelocity();
    if (dynamic) w /= 1 + dt * ToB2(body_)->GetAngularDamping();
    if (moveRotation_) {
        savedAngularVelocity_ = ToB2(body_)->GetAngularVelocity();
        // Takes the shorter way round: from 350 to 10 degrees the turn is +20, not -340.
        w = WrapRadians(moveAngle_ - angle) / dt;
        // A body that needs a different velocity is woken. One that is still asleep afterwards is
        // already in place and gets no velocity.
        if (w != savedAngularVelocity_) Touch();
        if (ToB2(body_)->IsAwake())
            ToB2(body_)->SetAngularVelocity(
                dynamic ? w * (1 + dt * ToB2(body_)->GetAngularDamping()) : w);
    }
    if (movePosition_) {
        savedVelocity_ = FromB2(ToB2(body_)->GetLinearVelocity());
        // The step moves the centre of mass; the origin ends up off it by the centre's offset
        // turned to the angle the body will have then (Box2D turns it at most b2_maxRotation).
        const float turn = std::clamp(dt * w, -b2_maxRotation, b2_maxRotation);
        // With the centre of mass at local (1, 0), a target of (5, 0) and a final angle of 90
        // degrees, the centre has to end at (5, 1).
        const b2Vec2 endCenter =
            ToB2(moveTarget_) + b2Mul(b2Rot(angle + turn), ToB2(body_)->GetLocalCenter());
        b2Vec2 v = (1 / dt) * (endCenter - ToB2(body_)->GetWorldCenter());
        if (FromB2(v) != savedVelocity_) Touch();
        if (dynamic) {
            // Undoes Box2D's two operations in reverse order. With dt 0.02, damping 5 and gravity
            // -10, a wanted upward speed of 50 becomes 50 * 1.1 + 0.2 = 55.2; Box2D adds -0.2 and
            // divides by 1.1, which gives 50 again.
            v *= 1 + dt * ToB2(body_)->GetLinearDamping();
            v -= dt * ToB2(body_)->GetGravityScale() * ToB2(body_)->GetWorld()->GetGravity();
        }
        if (ToB2(body_)->IsAwake()) ToB2(body_)->SetLinearVelocity(v);
    }
}

// Puts back the velocities that ApplyMoves saved, so a move leaves no momentum behind. The flags
// are cleared even if the body has gone in the meantime.
void Rigidbody2D::FinishMoves() {
    if (body_) {
        if (moveRotation_) ToB2(body_)->SetAngularVelocity(savedAngularVelocity_);
        if (movePosition_) ToB2(body_)->SetLinearVelocity(ToB2(savedVelocity_));
    }
    moveRotation_ = false;
    movePosition_ = false;
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (!body_ || !IsFinite(force)) return;
    // An impulse changes the velocity at once: 10 on a mass of 2 adds 5. A force is gathered and
    // acts over the next step. The true argument wakes the body.
    if (mode == ForceMode2D::Impulse) {
        ToB2(body_)->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        ToB2(body_)->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddRelativeForce(const Vector2& localForce, ForceMode2D mode) {
    if (!body_ || !IsFinite(localForce)) return;
    // Turns the vector by the body's angle: at 90 degrees a local (1, 0) pushes along world (0,
    // 1).
    AddForce(FromB2(ToB2(body_)->GetWorldVector(ToB2(localForce))), mode);
}

void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& worldPoint,
                                     ForceMode2D mode) {
    if (!body_ || !IsFinite(force) || !IsFinite(worldPoint)) return;
    if (mode == ForceMode2D::Impulse) {
        ToB2(body_)->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    } else {
        ToB2(body_)->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse) {
        ToB2(body_)->ApplyAngularImpulse(torque, true);
    } else {
        ToB2(body_)->ApplyTorque(torque, true);
    }
}

bool Rigidbody2D::IsAwake() const {
    return body_ && ToB2(body_)->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_ && bodyType_ != RigidbodyType2D::Static) ToB2(body_)->SetAwake(true);
}

// Box2D also clears the body's velocities and gathered forces when it is put to sleep.
void Rigidbody2D::Sleep() {
    if (body_) ToB2(body_)->SetAwake(false);
}

bool Rigidbody2D::simulated() const {
    return body_ && ToB2(body_)->IsEnabled();
}

void Rigidbody2D::Touch() {
    WakeUp();
}

// Copies the transform's pose to the body if the transform has changed. A non-finite pose is
// logged once, as the flag is cleared, and the body stays where it was.
void Rigidbody2D::SyncFromTransform() {
    if (!body_) return;
    Transform* t = transform();
    if (!t->hasChanged) return;
    const Frame2D frame = FrameOf(*t);
    if (!IsFinite(frame.position) || !std::isfinite(frame.angle)) {
        Log::Error(ComponentLabel(*this) +
                   ": the object was moved to a position that is not a finite number");
        t->hasChanged = false;
        return;
    }
    const b2Vec2 p = ToB2(body_)->GetPosition();
    const float a = ToB2(body_)->GetAngle();
    // Keep the body's own (unbounded) angle when only the position moved; joints measure from it.
    const float turn = WrapRadians(frame.angle - a);
    // A body at 350 degrees whose transform says 10 goes on to 370. Turns below 1e-6 are
    // conversion noise; keeping the exact angle lets the comparison below see that nothing moved.
    const float angle = std::fabs(turn) < 1e-6f ? a : a + turn;
    if (p.x != frame.position.x || p.y != frame.position.y || angle != a) {
        ToB2(body_)->SetTransform(ToB2(frame.position), angle);
        Touch();
    }
    // Needed even when the pose is the same, because the parent, the scale or z may have changed.
    Rebase();
    t->hasChanged = false;
}

// Records the transform as the starting point for WriteTransform: parent matrix, local rotation,
// z, and the angle they belong to. Later writes are measured from here and not added up, so
// rounding does not build up.
void Rigidbody2D::Rebase() {
    Transform* t = transform();
    Transform* parent = t->parent();
    hasParent_ = parent != nullptr;
    if (hasParent_) parentInverse_ = parent->worldToLocalMatrix();
    baseLocalRotation_ = t->localRotation();
    const Frame2D frame = FrameOf(*t);
    const float a = ToB2(body_)->GetAngle();
    // The transform's angle, expressed in the turn nearest the body's: with the body at 370
    // degrees and the transform at 0, the base is 360 and the next write turns by 10.
    baseAngle_ = a - WrapRadians(a - frame.angle);
    const Vector3 scale = t->localScale();
    // Only a mirror in the ancestors flips the turn. A parent scaled (-1, 1) gives -1; the same
    // scale on this object alone gives 1, as it is applied before the rotation.
    const bool mirrored = WorldMapOf(*t).Determinant() < 0;
    const bool ownMirror = scale.x * scale.y < 0;
    // Turning the local z rotation turns the world picture the other way under a mirror.
    turnSign_ = mirrored != ownMirror ? -1.0f : 1.0f;
    worldZ_ = t->position().z;
    writtenPosition_ = FromB2(ToB2(body_)->GetPosition());
    writtenAngle_ = a;
    int depth = 0;
    for (Transform* p = parent; p; p = p->parent()) ++depth;
    // A new depth in the hierarchy makes the world's write order out of date; an unchanged one
    // leaves it as it is.
    if (depth != depth_) {
        depth_ = depth;
        world_->MarkWriteOrderDirty();
    }
}

void Rigidbody2D::WriteToTransform() {
    if (!body_ || bodyType_ == RigidbodyType2D::Static || !ToB2(body_)->IsEnabled()) return;
    const bool moved = transform()->hasChanged;
    // A kinematic body carried by a moving parent follows its transform (synced before the next
    // step); a dynamic one is where the physics put it.
    if (moved && bodyType_ == RigidbodyType2D::Kinematic) return;
    const b2Vec2& p = ToB2(body_)->GetPosition();
    // Exact comparison with the last written values, so a resting body leaves its transform
    // untouched.
    if (!moved && p.x == writtenPosition_.x && p.y == writtenPosition_.y &&
        ToB2(body_)->GetAngle() == writtenAngle_)
        return;
    // If the transform was moved as well, the base is taken anew before the body's pose overwrites
    // the move.
    WriteTransform(moved);
}

void Rigidbody2D::WriteTransform(bool rebase) {
    Transform* t = transform();
    if (rebase) Rebase();
    const b2Vec2 p = ToB2(body_)->GetPosition();
    const float a = ToB2(body_)->GetAngle();
    // Colliders below that were in step with the body move with it; they have not moved themselves.
    // (Past four, the others are merely rechecked at the next sync.)
    Transform* inStep[4];
    int inStepCount = 0;
    for (Collider2D* c : colliders_) {
        Transform* ct = c->transform();
        if (ct != t && !ct->hasChanged && inStepCount < 4) inStep[inStepCount++] = ct;
    }
    const Vector3 world(p.x, p.y, worldZ_);
    // A quaternion holds half the angle: a turn of 90 degrees gives sin and cos of 45.
    const float half = 0.5f * turnSign_ * (a - baseAngle_);
    t->SetLocalPositionAndRotation(
        hasParent_ ? parentInverse_.MultiplyPoint3x4(world) : world,
        baseLocalRotation_ * Quaternion(0, 0, std::sin(half), std::cos(half)));
    for (int i = 0; i < inStepCount; ++i) inStep[i]->hasChanged = false;
    // The write came from the body, so the next sync must not take it for a move by game code.
    t->hasChanged = false;
    writtenPosition_ = FromB2(p);
    writtenAngle_ = a;
}

}  // namespace engine
