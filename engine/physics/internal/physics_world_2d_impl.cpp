/*
 * Wraps Box2D's step in the engine's own: transforms go into the bodies, the solver runs, the
 * results go back to the transforms, and contact callbacks go out last. Changes asked for while
 * Box2D is locked wait in deferred_, which is run before and after the solver. The lists of
 * bodies, colliders and movers hold plain pointers and own nothing, so an object has to be removed
 * from them before it is freed.
 */
#include "engine/physics/internal/physics_world_2d_impl.h"

#include <algorithm>
#include <chrono>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/box2d_bridge.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/physics_math.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

// Box2D destroys joints and fixtures together with their body; the components holding them learn
// of it here.
class PhysicsWorld2DImpl::Goodbyes : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* joint) override {
        if (Joint2D* j = JointOf(joint)) j->OnJointLost();
    }
    void SayGoodbye(b2Fixture* fixture) override {
        if (Collider2D* c = ColliderOf(fixture)) c->OnFixtureLost(ToHandle(fixture));
    }
};

PhysicsWorld2DImpl::PhysicsWorld2DImpl()
    : goodbyes_(std::make_unique<Goodbyes>()), world_(b2Vec2(0, -9.81f)) {
    world_.SetContactFilter(&filter_);
    world_.SetContactListener(&contacts_);
    world_.SetDestructionListener(goodbyes_.get());
    b2BodyDef def;
    ground_ = world_.CreateBody(&def);
}

PhysicsWorld2DImpl::~PhysicsWorld2DImpl() {
    // The members are destroyed after this, so the world goes down with nothing more being queued
    // and no component being told of lost joints or fixtures.
    contacts_.SetSilent(true);
    world_.SetDestructionListener(nullptr);
}

void PhysicsWorld2DImpl::Step(float dt) {
    // Written this way round to turn NaN away too, which a test for dt <= 0 would let through.
    if (!(dt > 0)) return;
    // Keeps DeliverContacts from sending callbacks halfway through the step.
    stepping_ = true;
    RunDeferred();
    // Colliders first: they read the transform flags that the bodies clear.
    scratch_ = colliders_;
    // This walks a copy of the list: a collider removed meanwhile is set to null in it by
    // RemoveCollider, hence the null test.
    for (size_t i = 0; i < scratch_.size(); ++i) {
        if (Collider2D* c = scratch_[i]; c && c->activeInPhysics()) c->SyncWithTransform();
    }
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->SyncFromTransform();
    for (size_t i = 0; i < movers_.size(); ++i) movers_[i]->ApplyMoves(dt);
    const auto solverStart = std::chrono::steady_clock::now();
    world_.Step(dt, velocityIterations_, positionIterations_);
    solverSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - solverStart).count();
    ++solverSteps_;
    // Actions put off during the solver run now, so that their effects are in place before the
    // transforms are written.
    RunDeferred();
    for (size_t i = 0; i < movers_.size(); ++i) {
        movers_[i]->FinishMoves();
        // The flag has to fall together with the list, or AddMover would turn this body away in
        // the next step.
        movers_[i]->moverQueued_ = false;
    }
    movers_.clear();
    WriteBack();
    contacts_.AgeHeld();
    stepping_ = false;
    // Handlers run only now, with the transforms written and the world unlocked, so they may
    // change it directly.
    contacts_.Deliver();
}

void PhysicsWorld2DImpl::WriteBack() {
    if (writeOrderDirty_) {
        writeOrder_ = bodies_;
        // Sorting by depth puts parents first, and the stable sort keeps creation order within a
        // depth: depths 1, 0, 1 become 0, 1, 1 with the two at depth 1 in their old order.
        std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                         [](const Rigidbody2D* a, const Rigidbody2D* b) {
                             return a->hierarchyDepth() < b->hierarchyDepth();
                         });
        writeOrderDirty_ = false;
    }
    for (Rigidbody2D* b : writeOrder_) b->WriteToTransform();
}

void PhysicsWorld2DImpl::RunDeferred() {
    // Each round takes the whole list away first, because an action may defer another one and
    // would otherwise grow the vector being walked. The next round picks up the new ones.
    while (!deferred_.empty() && !world_.IsLocked()) {
        std::vector<std::function<void()>> actions;
        actions.swap(deferred_);
        for (auto& action : actions) action();
    }
}

void PhysicsWorld2DImpl::RunUnlocked(std::function<void()> action) {
    if (world_.IsLocked()) {
        // The action may run after its caller has gone, so what it captures must be able to tell
        // that, as the Ref in a joint's action does.
        deferred_.push_back(std::move(action));
    } else {
        action();
    }
}

void PhysicsWorld2DImpl::DeliverContacts() {
    if (!stepping_ && !world_.IsLocked()) contacts_.Deliver();
}

Vector2 PhysicsWorld2DImpl::gravity() const {
    return FromB2(world_.GetGravity());
}

void PhysicsWorld2DImpl::SetGravity(const Vector2& gravity) {
    if (!IsFinite(gravity)) return;
    world_.SetGravity(ToB2(gravity));
    // Box2D leaves sleeping bodies out of the solver, so without this they would stay at rest
    // under the new gravity.
    for (Rigidbody2D* b : bodies_) b->WakeUp();
}

void PhysicsWorld2DImpl::SetIterations(int velocityIterations, int positionIterations) {
    velocityIterations_ = std::max(1, velocityIterations);
    positionIterations_ = std::max(1, positionIterations);
}

void PhysicsWorld2DImpl::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!filter_.SetLayersCollide(layerA, layerB, !ignore)) {
        Log::Error(Str("IgnoreLayerCollision: layers ", layerA, " and ", layerB, " must be 0 to ",
                       kLayerCount - 1));
        return;
    }
    // Box2D does not ask the filter again about existing contacts by itself, so every collider on
    // either layer has to be refiltered.
    for (Collider2D* c : colliders_) {
        if (c->filterLayer() == layerA || c->filterLayer() == layerB) c->Refilter();
    }
}

void PhysicsWorld2DImpl::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (&a == &b || !filter_.SetIgnored(a, b, ignore)) return;
    a.Refilter();
    b.Refilter();
}

void PhysicsWorld2DImpl::AddBody(Rigidbody2D* body) {
    bodies_.push_back(body);
    writeOrderDirty_ = true;
}

void PhysicsWorld2DImpl::RemoveBody(Rigidbody2D* body) {
    std::erase(bodies_, body);
    if (body->moverQueued_) std::erase(movers_, body);
    body->moverQueued_ = false;
    // writeOrder_ still holds the removed pointer; the flag makes WriteBack rebuild the list
    // before it reads it.
    writeOrderDirty_ = true;
}

void PhysicsWorld2DImpl::AddCollider(Collider2D* collider) {
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end())
        colliders_.push_back(collider);
}

void PhysicsWorld2DImpl::RemoveCollider(Collider2D* collider) {
    std::erase(colliders_, collider);
    // Set to null instead of erased, so that the index of a running loop in Step still fits.
    std::replace(scratch_.begin(), scratch_.end(), collider, static_cast<Collider2D*>(nullptr));
}

void PhysicsWorld2DImpl::AddMover(Rigidbody2D* body) {
    // Every muscle adds its body every step: a flag instead of a search keeps that linear.
    if (body->moverQueued_) return;
    body->moverQueued_ = true;
    movers_.push_back(body);
}

}  // namespace engine
