#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/vector2.h"
#include "engine/physics/frame_2d.h"
#include "engine/physics/physics_handles.h"

namespace engine {

class CollisionFilter;
class PhysicsWorld2DImpl;
class Rigidbody2D;
struct ColliderGeometry;

// Base of the 2D colliders. A collider attaches to the nearest body on its object or above it; with
// none it stands in the world as static geometry. Its shape follows the transform's world scale
// (negative too) and offsets; a shape with no area is reported once per change, naming the object,
// and left out of the world. Disabling or destroying a collider ends its contacts (exit callbacks).
class Collider2D : public Component {
public:
    ~Collider2D() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(const Vector2& offset);
    float density() const { return density_; }
    void SetDensity(float density);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body it is attached to; null for static colliders.
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    // World-space bounding box of the shape; empty at the transform's position when the collider is
    // not in the world.
    Rect bounds() const;
    bool OverlapPoint(const Vector2& worldPoint) const;
    bool IsTouching(const Collider2D& other) const;
    // In the world: enabled, on an active object, with a usable shape.
    bool inWorld() const { return !fixtures_.empty(); }

    // The body this collider belongs on: the nearest one on its object or above.
    Rigidbody2D* FindBody() const;
    // Enabled on an active object, so taking part in physics (its shape may still be degenerate).
    bool activeInPhysics() const { return active_; }

protected:
    Collider2D();

    // Builds the shape through `toBody`, from this collider's own space into its body's space.
    virtual bool BuildGeometry(const Affine2D& toBody, ColliderGeometry& out,
                               std::string& error) const = 0;
    // For subclasses whose shape fields changed.
    void ShapeChanged() { Rebuild(); }

private:
    friend void RegisterPhysicsComponents();
    // The world, the bodies and the contact filter drive the collider through the plumbing below.
    friend class CollisionFilter;
    friend class PhysicsWorld2DImpl;
    friend class Rigidbody2D;

    int filterLayer() const { return layer_; }
    // Area, centroid and inertia about it in body space, at density 1.
    const ColliderGeometry& geometry() const { return *geometry_; }
    void SyncWithTransform();
    void Attach();
    void Detach();
    void Rebuild();
    void Refilter();
    void ForgetBody() { attached_ = nullptr; }
    void OnFixtureLost(FixtureHandle* fixture);

    Affine2D CurrentMap(Frame2D* staticFrame) const;
    void CreateFixtures(BodyHandle* body);
    void DestroyFixtures();

    // Template fields.
    bool isTrigger_ = false;
    Vector2 offset_;
    float density_ = 1;
    float friction_ = 0.4f;
    float bounciness_ = 0;

    PhysicsWorld2DImpl* world_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    BodyHandle* ownStaticBody_ = nullptr;
    std::vector<FixtureHandle*> fixtures_;
    std::unique_ptr<ColliderGeometry> geometry_;  // never null
    Affine2D builtMap_;
    int layer_ = 0;
    bool active_ = false;
    std::string lastError_;
};

}  // namespace engine
