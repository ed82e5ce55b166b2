#pragma once

#include <memory>

#include "engine/core/scene_system.h"
#include "engine/core/vector2.h"

namespace engine {

class Scene;
class Collider2D;
class PhysicsWorld2DImpl;

// The 2D physics of one scene (scene.GetSystem<PhysicsWorld2D>()). It owns the physics world; every
// fixed step it syncs the transforms that game code moved into their bodies, steps the world,
// writes body poses back to their transforms and then delivers the contact callbacks that were
// reported during the step. Callbacks run outside the step, so handlers may create and destroy
// bodies, colliders, joints and objects; a change that would reach the world while it is stepping
// is deferred until the step has finished.
class PhysicsWorld2D : public SceneSystem {
public:
    explicit PhysicsWorld2D(Scene& scene);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    void FixedStep(Scene& scene) override;
    // One step of `dt` seconds: what FixedStep does with the scene's fixed step length.
    void Step(float dt);

    // Wall-clock seconds spent inside the physics engine's own world step, and the number of such
    // steps, since the world was made: what the rest of a step costs is measured against these.
    double solverSeconds() const;
    long long solverSteps() const;

    Vector2 gravity() const;
    // Wakes every body so that sleeping ones feel the change.
    void SetGravity(const Vector2& gravity);
    int velocityIterations() const;
    int positionIterations() const;
    void SetIterations(int velocityIterations, int positionIterations);

    // The layer collision matrix (every pair of layers collides by default) and ignored collider
    // pairs. Changes refilter the contacts that already exist: pairs that may no longer touch end
    // (with their exit callbacks) in the next step, pairs that may touch again begin anew.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

private:
    friend class PhysicsWorld2DImpl;

    std::unique_ptr<PhysicsWorld2DImpl> impl_;
};

}  // namespace engine
