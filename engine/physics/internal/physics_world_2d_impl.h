#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/core/vector2.h"
#include "engine/physics/internal/collision_filter.h"
#include "engine/physics/internal/contact_dispatcher.h"
#include "engine/physics/physics_world_2d.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// What a PhysicsWorld2D keeps behind its public face: the Box2D world with its one contact filter,
// contact listener and destruction listener, and the bookkeeping that the bodies, colliders and
// joints of this module share. Components hold a pointer to it directly, so the calls they make
// every step cost no more than they did on the world itself.
class PhysicsWorld2DImpl {
public:
    PhysicsWorld2DImpl();
    ~PhysicsWorld2DImpl();
    PhysicsWorld2DImpl(const PhysicsWorld2DImpl&) = delete;
    PhysicsWorld2DImpl& operator=(const PhysicsWorld2DImpl&) = delete;

    static PhysicsWorld2DImpl& Of(PhysicsWorld2D& world) { return *world.impl_; }
    static const PhysicsWorld2DImpl& Of(const PhysicsWorld2D& world) { return *world.impl_; }

    void Step(float dt);

    Vector2 gravity() const;
    void SetGravity(const Vector2& gravity);
    double solverSeconds() const { return solverSeconds_; }
    long long solverSteps() const { return solverSteps_; }
    int velocityIterations() const { return velocityIterations_; }
    int positionIterations() const { return positionIterations_; }
    void SetIterations(int velocityIterations, int positionIterations);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore);

    b2World& world() { return world_; }
    const b2World& world() const { return world_; }
    // A static body at the origin: the other end of joints that are connected to no body.
    b2Body* groundBody() const { return ground_; }
    bool IsLocked() const { return world_.IsLocked(); }
    const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

    // Runs `action` now, or right after the step when Box2D is locked.
    void RunUnlocked(std::function<void()> action);
    // Delivers queued contact callbacks unless the world is stepping or already delivering.
    void DeliverContacts();

    ContactDispatcher& contacts() { return contacts_; }
    const ContactDispatcher& contacts() const { return contacts_; }
    CollisionFilter& filter() { return filter_; }
    const CollisionFilter& filter() const { return filter_; }
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void AddMover(Rigidbody2D* body);
    void MarkWriteOrderDirty() { writeOrderDirty_ = true; }

private:
    class Goodbyes;

    void RunDeferred();
    void WriteBack();

    // Callbacks first: the world is destroyed before them.
    CollisionFilter filter_;
    ContactDispatcher contacts_;
    std::unique_ptr<Goodbyes> goodbyes_;
    b2World world_;
    b2Body* ground_ = nullptr;
    double solverSeconds_ = 0;
    long long solverSteps_ = 0;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    std::vector<Rigidbody2D*> bodies_;      // creation order
    std::vector<Rigidbody2D*> writeOrder_;  // parents before children
    bool writeOrderDirty_ = false;
    std::vector<Collider2D*> colliders_;  // attached ones, in attach order
    std::vector<Collider2D*> scratch_;
    std::vector<Rigidbody2D*> movers_;
    bool stepping_ = false;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace engine
