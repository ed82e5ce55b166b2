/*
 * Keeps a collider's Box2D fixtures in step with its component. Attach finds the body to belong
 * to, or makes a static one, builds the geometry in that body's space and creates the fixtures;
 * Detach undoes this, and Rebuild does both while contact reports are held. SyncWithTransform
 * picks the cheapest answer to a move: nothing, shifting the static body, or a rebuild. While the
 * world is locked, these three put their work off until it is unlocked, so callers cannot count on
 * the change being done on return.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/component_label.h"
#include "engine/physics/internal/box2d_bridge.h"
#include "engine/physics/internal/collider_geometry.h"
#include "engine/physics/internal/physics_world_2d_impl.h"
#include "engine/physics/physics_math.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {

// A relative move smaller than this (a tenth of a millimetre, or that much scale) keeps the shape.
constexpr float kMapTolerance = 1e-4f;

}  // namespace

Collider2D::Collider2D() : geometry_(std::make_unique<ColliderGeometry>()) {}

Collider2D::~Collider2D() {
    if (!world_) return;
    ContactDispatcher& contacts = world_->contacts();
    const bool wasSilent = contacts.silent();
    // Destroying fixtures ends their contacts, and nothing should be reported about a
    // half-destroyed collider. The earlier setting is put back afterwards, so an outer silence
    // survives.
    contacts.SetSilent(true);
    // Still active when OnDestroy did not run, or when its Detach was put off by a locked world.
    if (active_) {
        DestroyFixtures();
        if (attached_) attached_->DetachCollider(this);
        if (ownStaticBody_) world_->world().DestroyBody(ToB2(ownStaticBody_));
        world_->RemoveCollider(this);
    }
    contacts.SetSilent(wasSilent);
    world_->filter().Forget(*this);
}

void Collider2D::OnEnable() {
    Attach();
}

void Collider2D::OnDisable() {
    Detach();
}

void Collider2D::OnDestroy() {
    Detach();
    if (world_) world_->filter().Forget(*this);
}

// Finds the nearest body on this object or its ancestors. A body being destroyed is passed over
// and the search goes on upward.
Rigidbody2D* Collider2D::FindBody() const {
    for (GameObject* o = gameObject(); o; o = o->parentObject()) {
        if (Rigidbody2D* rb = o->GetComponent<Rigidbody2D>()) {
            if (rb->IsAlive() && !rb->IsDestroying()) return rb;
        }
    }
    return nullptr;
}

// Gives the map from this collider's local plane to its body. Without a body the frame is the
// collider's own, so position and rotation drop out of the map and are handed back through
// staticFrame, which is left untouched when attached.
Affine2D Collider2D::CurrentMap(Frame2D* staticFrame) const {
    if (attached_) return MapIntoFrame(*transform(), FrameOf(*attached_->transform()));
    const Frame2D frame = FrameOf(*transform());
    if (staticFrame) *staticFrame = frame;
    return MapIntoFrame(*transform(), frame);
}

void Collider2D::Attach() {
    GameObject* go = gameObject();
    if (!go || !go->scene() || !IsAlive()) return;
    if (!world_) world_ = &PhysicsWorld2DImpl::Of(go->scene()->GetSystem<PhysicsWorld2D>());
    if (world_->IsLocked()) {
        // Box2D does not allow bodies or fixtures to be made or destroyed during a step. The Ref
        // covers a collider that dies before the call runs, and the enabled check drops a request
        // that has been overtaken.
        world_->RunUnlocked([ref = Ref<Collider2D>(this)] {
            if (ref && ref->isActiveAndEnabled()) ref->Attach();
        });
        return;
    }
    if (active_) Detach();
    layer_ = go->layer();
    Rigidbody2D* rb = FindBody();
    // Without a usable Box2D body the collider falls back to a static body of its own.
    if (rb && !rb->EnsureBody()) rb = nullptr;
    attached_ = rb;
    active_ = true;
    world_->AddCollider(this);
    Frame2D frame;
    const Affine2D map = CurrentMap(&frame);
    std::string error;
    ColliderGeometry geometry;
    // Recorded even if the build fails, so that SyncWithTransform tries again only once the map
    // has changed.
    builtMap_ = map;
    if (BuildGeometry(map, geometry, error)) {
        lastError_.clear();
        *geometry_ = std::move(geometry);
        if (!attached_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(frame.position);
            def.angle = frame.angle;
            ownStaticBody_ = ToHandle(world_->world().CreateBody(&def));
        }
        CreateFixtures(attached_ ? attached_->body() : ownStaticBody_);
    } else {
        *geometry_ = ColliderGeometry{};
        // The same error is logged once, not on each retry; a successful build clears it so that
        // it can be reported again.
        if (error != lastError_) {
            Log::Error(ComponentLabel(*this) + ": " + error +
                       "; the collider is left out of the world");
            lastError_ = error;
        }
    }
    // Done for failed geometry too: the collider stays active without fixtures, and a later change
    // of scale can bring it back.
    if (attached_) attached_->AttachCollider(this);
    // On the body's own object the flag is left set, because the body has yet to read it.
    if (transform() != (attached_ ? attached_->transform() : nullptr))
        transform()->hasChanged = false;
}

void Collider2D::Detach() {
    if (!active_ || !world_) return;
    if (world_->IsLocked()) {
        world_->RunUnlocked([ref = Ref<Collider2D>(this)] {
            if (ref && !ref->isActiveAndEnabled()) ref->Detach();
        });
        return;
    }
    // Held contacts are flushed while the fixtures and the attachment still exist.
    world_->contacts().FlushHeld(this);
    DestroyFixtures();
    if (attached_) {
        attached_->DetachCollider(this);
        attached_ = nullptr;
    }
    if (ownStaticBody_) {
        world_->world().DestroyBody(ToB2(ownStaticBody_));
        ownStaticBody_ = nullptr;
    }
    active_ = false;
    world_->RemoveCollider(this);
    // Delivery comes last, when the members already show the detached state to whatever it calls.
    world_->DeliverContacts();
}

void Collider2D::Rebuild() {
    if (!active_ || !world_) return;
    if (world_->IsLocked()) {
        world_->RunUnlocked([ref = Ref<Collider2D>(this)] {
            if (ref) ref->Rebuild();
        });
        return;
    }
    // The new fixtures begin anew; pairs that go on touching report nothing.
    ContactDispatcher& contacts = world_->contacts();
    contacts.SetHolding(true);
    // Kept aside because attached_ is cleared before the body is told.
    Rigidbody2D* body = attached_;
    DestroyFixtures();
    if (ownStaticBody_) {
        world_->world().DestroyBody(ToB2(ownStaticBody_));
        ownStaticBody_ = nullptr;
    }
    // Cleared by hand so that Attach does not run Detach, which would flush and deliver the
    // contacts being held here.
    active_ = false;
    attached_ = nullptr;
    world_->RemoveCollider(this);
    if (body) body->DetachCollider(this);
    Attach();
    contacts.SetHolding(false);
    world_->DeliverContacts();
}

void Collider2D::CreateFixtures(BodyHandle* handle) {
    b2Body* body = ToB2(handle);
    b2FixtureDef def;
    def.density = 0;  // the body's mass is ours to set (see Rigidbody2D::RefreshMass)
    // Cleaned again here, whatever wrote the fields: a NaN friction becomes 0 and a bounciness of
    // 1.5 becomes 1.
    def.friction = std::isfinite(friction_) ? std::max(0.0f, friction_) : 0.0f;
    def.restitution = std::isfinite(bounciness_) ? std::clamp(bounciness_, 0.0f, 1.0f) : 0.0f;
    def.isSensor = isTrigger_;
    // Lets code that holds only a fixture get back to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (const b2CircleShape& shape : geometry_->circles) {
        // CreateFixture copies the shape, so the pointer need only last for the call.
        def.shape = &shape;
        fixtures_.push_back(ToHandle(body->CreateFixture(&def)));
    }
    for (const b2PolygonShape& shape : geometry_->polygons) {
        def.shape = &shape;
        fixtures_.push_back(ToHandle(body->CreateFixture(&def)));
    }
}

void Collider2D::DestroyFixtures() {
    std::vector<FixtureHandle*> fixtures;
    // Emptying fixtures_ first keeps the loop valid if a callback during destruction calls
    // OnFixtureLost or reads the list.
    fixtures.swap(fixtures_);
    for (FixtureHandle* h : fixtures) {
        b2Fixture* f = ToB2(h);
        f->GetBody()->DestroyFixture(f);
    }
}

// Forgets a handle without touching the fixture, so that later loops do not use it.
void Collider2D::OnFixtureLost(FixtureHandle* fixture) {
    std::erase(fixtures_, fixture);
}

void Collider2D::Refilter() {
    for (FixtureHandle* h : fixtures_) {
        b2Fixture* f = ToB2(h);
        f->Refilter();
        // Box2D does not update contacts between sleeping bodies, so the body is woken for the new
        // filtering to take effect.
        if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
    }
}

void Collider2D::SyncWithTransform() {
    GameObject* go = gameObject();
    // Checked before the early return below, so a layer change is noticed even if the transform
    // has not moved.
    if (go->layer() != layer_) {
        layer_ = go->layer();
        Refilter();
    }
    Transform* t = transform();
    if (!t->hasChanged) return;
    if (FindBody() != attached_) {
        Attach();  // moved under another body (or out from under one)
        return;
    }
    const bool onBodyObject = attached_ && attached_->transform() == t;
    Frame2D frame;
    const Affine2D map = CurrentMap(&frame);
    // The map is relative to the body, so a collider carried along by its body keeps its fixtures.
    // For one on its own static body, moving from (0, 0) to (5, 0) leaves the map alone and only
    // shifts that body, while scaling from 1 to 2 exceeds the tolerance and rebuilds.
    if (!map.NearlyEquals(builtMap_, kMapTolerance)) {
        Rebuild();
    } else if (ownStaticBody_) {
        ToB2(ownStaticBody_)->SetTransform(ToB2(frame.position), frame.angle);
    }
    // The body clears its own transform's flag once it has followed it.
    if (!onBodyObject) t->hasChanged = false;
}

Rect Collider2D::bounds() const {
    // Without fixtures there is no extent to measure, so the result is an empty rectangle at the
    // object's position.
    if (fixtures_.empty()) {
        const Vector3 p = transform()->position();
        return Rect(p.x, p.y, 0, 0);
    }
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    auto add = [&](const b2Vec2& v, float r) {
        x0 = std::min(x0, v.x - r);
        y0 = std::min(y0, v.y - r);
        x1 = std::max(x1, v.x + r);
        y1 = std::max(y1, v.y + r);
    };
    for (FixtureHandle* h : fixtures_) {
        const b2Fixture* f = ToB2(h);
        const b2Transform& xf = f->GetBody()->GetTransform();
        const b2Shape* shape = f->GetShape();
        if (shape->GetType() == b2Shape::e_circle) {
            const auto* circle = static_cast<const b2CircleShape*>(shape);
            // A circle adds its radius around the centre: centre (2, 1) with radius 0.5 spans
            // (1.5, 0.5) to (2.5, 1.5). Polygon corners pass 0, which leaves out Box2D's thin
            // polygon skin.
            add(b2Mul(xf, circle->m_p), circle->m_radius);
        } else if (shape->GetType() == b2Shape::e_polygon) {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            for (int i = 0; i < polygon->m_count; ++i) add(b2Mul(xf, polygon->m_vertices[i]), 0);
        }
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Tests the fixtures where their body now stands, so a transform change not yet synced does not
// count.
bool Collider2D::OverlapPoint(const Vector2& worldPoint) const {
    for (FixtureHandle* f : fixtures_)
        if (ToB2(f)->TestPoint(ToB2(worldPoint))) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    // world_ is null until the first Attach, and the answer is then false.
    return world_ && world_->contacts().IsTouching(*this, other);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    Rebuild();
}

void Collider2D::SetOffset(const Vector2& offset) {
    if (offset == offset_) return;
    offset_ = offset;
    Rebuild();
}

void Collider2D::SetDensity(float density) {
    // Cleaned before the comparison, so setting -1 on a density of 0 changes nothing.
    density = std::isfinite(density) ? std::max(0.0f, density) : 0.0f;
    if (density == density_) return;
    density_ = density;
    // Fixtures carry density 0, so the new value acts only through the body's mass.
    if (attached_) {
        attached_->RefreshMass();
        attached_->WakeUp();
    }
}

void Collider2D::SetFriction(float friction) {
    friction_ = std::isfinite(friction) ? std::max(0.0f, friction) : 0.0f;
    // Changed in place without a rebuild; Box2D contacts that already exist keep the friction they
    // were made with.
    for (FixtureHandle* f : fixtures_) ToB2(f)->SetFriction(friction_);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = std::isfinite(bounciness) ? std::clamp(bounciness, 0.0f, 1.0f) : 0.0f;
    for (FixtureHandle* f : fixtures_) ToB2(f)->SetRestitution(bounciness_);
}

}  // namespace engine
