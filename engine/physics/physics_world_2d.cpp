/*
 * Passes the world's public calls on to a PhysicsWorld2DImpl that it owns, so users of the header
 * never meet the physics library's types. Questions about filtering and touching are answered by
 * the impl's filter and contacts, while changes go through the impl itself, which also has
 * existing contacts to refilter.
 */
#include "engine/physics/physics_world_2d.h"

#include "engine/core/scene.h"
#include "engine/physics/internal/physics_world_2d_impl.h"

namespace engine {

PhysicsWorld2D::PhysicsWorld2D(Scene&) : impl_(std::make_unique<PhysicsWorld2DImpl>()) {}

// Defined here, where PhysicsWorld2DImpl is complete, because unique_ptr cannot delete a type that
// is only declared.
PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::FixedStep(Scene& scene) {
    impl_->Step(scene.clock().fixedDeltaTime);
}

void PhysicsWorld2D::Step(float dt) {
    impl_->Step(dt);
}

double PhysicsWorld2D::solverSeconds() const {
    return impl_->solverSeconds();
}

long long PhysicsWorld2D::solverSteps() const {
    return impl_->solverSteps();
}

Vector2 PhysicsWorld2D::gravity() const {
    return impl_->gravity();
}

void PhysicsWorld2D::SetGravity(const Vector2& gravity) {
    impl_->SetGravity(gravity);
}

int PhysicsWorld2D::velocityIterations() const {
    return impl_->velocityIterations();
}

int PhysicsWorld2D::positionIterations() const {
    return impl_->positionIterations();
}

void PhysicsWorld2D::SetIterations(int velocityIterations, int positionIterations) {
    impl_->SetIterations(velocityIterations, positionIterations);
}

void PhysicsWorld2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    impl_->IgnoreLayerCollision(layerA, layerB, ignore);
}

// The filter answers whether the layers collide, the opposite question, hence the negation.
bool PhysicsWorld2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !impl_->filter().LayersCollide(layerA, layerB);
}

void PhysicsWorld2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    impl_->IgnoreCollision(a, b, ignore);
}

bool PhysicsWorld2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    return impl_->filter().IsIgnored(a, b);
}

bool PhysicsWorld2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return impl_->contacts().IsTouching(a, b);
}

}  // namespace engine
