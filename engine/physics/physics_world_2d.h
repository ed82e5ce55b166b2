#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/core/scene_system.h"
#include "engine/core/vector2.h"
#include "engine/physics/collision_filter.h"
#include "engine/physics/contact_dispatcher.h"

namespace engine {

class Scene;
class Collider2D;
class Rigidbody2D;

// The 2D physics of one scene (scene.GetSystem<PhysicsWorld2D>()). It owns the Box2D world; every
// fixed step it syncs the transforms that game code moved into their bodies, steps the world,
// writes body poses back to their transforms and then delivers the contact callbacks that Box2D
// reported during the step. Callbacks run outside the step, so handlers may create and destroy
// bodies, colliders, joints and objects; a change that would reach Box2D while it is locked is
// deferred until the step has finished.
class PhysicsWorld2D : public SceneSystem {
public:
    explicit PhysicsWorld2D(Scene& scene);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    void FixedStep(Scene& scene) override;
    // One step of `dt` seconds: what FixedStep does with the scene's fixed step length.
    void Step(float dt);

    Vector2 gravity() const;
    // Wakes every body so that sleeping ones feel the change.
    void SetGravity(const Vector2& gravity);
    int velocityIterations() const { return velocityIterations_; }
    int positionIterations() const { return positionIterations_; }
    void SetIterations(int velocityIterations, int positionIterations);

    // The layer collision matrix (every pair of layers collides by default) and ignored collider
    // pairs. Changes refilter the contacts that already exist: pairs that may no longer touch end
    // (with their exit callbacks) in the next step, pairs that may touch again begin anew.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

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

    // Bookkeeping for the components of this module.
    ContactDispatcher& contacts() { return contacts_; }
    CollisionFilter& filter() { return filter_; }
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void AddMover(Rigidbody2D* body);
    void MarkWriteOrderDirty() { writeOrderDirty_ = true; }

private:
    class Goodbyes;

    void RefilterLayers(int layerA, int layerB);
    void RunDeferred();
    void WriteBack();

    Scene& scene_;
    // Callbacks first: the world is destroyed before them.
    CollisionFilter filter_;
    ContactDispatcher contacts_;
    std::unique_ptr<Goodbyes> goodbyes_;
    b2World world_;
    b2Body* ground_ = nullptr;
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
