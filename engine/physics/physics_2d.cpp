/*
 * Answers overlap and ray queries against the current scene's 2D physics world and forwards
 * gravity and collision-ignore settings to it. A query lets Box2D report fixtures to a callback,
 * which maps each one to its collider, filters by layer and gathers entries; SortUnique then
 * leaves one per collider, nearest first. The single-result calls take the front of that list,
 * while OverlapCircleAny stops at the first match. Without a current scene, queries come back
 * empty and settings are dropped. The calls that take a pair of colliders use the first one's
 * scene instead.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/box2d_bridge.h"
#include "engine/physics/internal/physics_world_2d_impl.h"
#include "engine/physics/physics_math.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {

// One matching fixture. A collider with several fixtures can appear several times until SortUnique
// runs.
struct Found {
    Collider2D* collider;
    float distance;
};

// A fixture that maps to no collider counts as outside every mask.
bool InMask(const Collider2D* c, LayerMask mask) {
    return c && mask.Contains(c->gameObject()->layer());
}

// Keeps the nearest entry per collider, then orders by distance and creation.
template <class T, class Key>
void SortUnique(std::vector<T>& items, Key collider) {
    // Groups by collider with the nearest entry first, because std::unique drops only adjacent
    // duplicates and keeps the first of each run. Entries (id 7, 3), (id 4, 2), (id 7, 1) become
    // (4, 2), (7, 1), (7, 3), lose the last one, and end up as (7, 1), (4, 2) after the second
    // sort.
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) {
        const uint64_t ia = collider(a)->InstanceId(), ib = collider(b)->InstanceId();
        return ia != ib ? ia < ib : a.distance < b.distance;
    });
    items.erase(std::unique(items.begin(), items.end(),
                            [&](const T& a, const T& b) { return collider(a) == collider(b); }),
                items.end());
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return collider(a)->InstanceId() < collider(b)->InstanceId();
    });
}

class AabbQuery : public b2QueryCallback {
public:
    template <class Fn>
    explicit AabbQuery(Fn fn) : fn_(std::move(fn)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        fn_(fixture);
        // Returning true keeps the query going, so every candidate fixture is seen.
        return true;
    }

private:
    std::function<void(b2Fixture*)> fn_;
};

// An AABB query that stops as soon as `fn` says so.
class StoppingAabbQuery : public b2QueryCallback {
public:
    explicit StoppingAabbQuery(std::function<bool(b2Fixture*)> fn) : fn_(std::move(fn)) {}
    // Box2D stops on false, hence the negation: `fn` returns true when it has what it needs.
    bool ReportFixture(b2Fixture* fixture) override { return !fn_(fixture); }

private:
    std::function<bool(b2Fixture*)> fn_;
};

// Gathers every hit along a ray, in whatever order Box2D reports them. `hits` is held by reference
// and must outlive the query.
class RayQuery : public b2RayCastCallback {
public:
    RayQuery(LayerMask mask, float length, std::vector<RaycastHit2D>& hits)
        : mask_(mask), length_(length), hits_(hits) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* c = ColliderOf(fixture);
        if (!InMask(c, mask_)) return -1;  // as if the fixture were not there
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        hit.fraction = fraction;
        // The fraction is relative to the whole segment cast, so `length` must be that segment's
        // length: 0.25 of a length of 8 is a distance of 2.
        hit.distance = fraction * length_;
        hits_.push_back(hit);
        return 1;  // keep the full length: we want every hit
    }

private:
    LayerMask mask_;
    float length_;
    std::vector<RaycastHit2D>& hits_;
};

// Finds the colliders that contain a point. The tiny box only picks candidates and TestPoint
// decides. All distances are 0, so the result is in InstanceId order.
std::vector<Collider2D*> PointQuery(PhysicsWorld2D& world, const Vector2& point, LayerMask mask) {
    std::vector<Found> found;
    if (!IsFinite(point)) return {};
    const b2Vec2 p = ToB2(point);
    AabbQuery query([&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (InMask(c, mask) && f->TestPoint(p)) found.push_back({c, 0});
    });
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    PhysicsWorld2DImpl::Of(world).world().QueryAABB(&query, box);
    SortUnique(found, [](const Found& f) { return f.collider; });
    std::vector<Collider2D*> out;
    for (const Found& f : found) out.push_back(f.collider);
    return out;
}

// Fills in what follows from the collider. It runs after SortUnique, so dropped duplicates cost
// nothing.
void Complete(RaycastHit2D& hit) {
    hit.rigidbody = hit.collider->attachedRigidbody();
    hit.transform = hit.collider->transform();
}

}  // namespace

PhysicsWorld2D* Physics2D::world() {
    Scene* scene = Scene::Current();
    return scene ? &scene->GetSystem<PhysicsWorld2D>() : nullptr;
}

Vector2 Physics2D::gravity() {
    PhysicsWorld2D* w = world();
    return w ? w->gravity() : Vector2();
}

void Physics2D::SetGravity(const Vector2& gravity) {
    if (PhysicsWorld2D* w = world()) w->SetGravity(gravity);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& center, float radius,
                                                     LayerMask mask) {
    // The empty function means no extra filter: the overload tests `accept` before calling it.
    return OverlapCircleAll(center, radius, mask, {});
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(
    const Vector2& center, float radius, LayerMask mask,
    const std::function<bool(Collider2D*)>& accept) {
    PhysicsWorld2D* w = world();
    if (!w || !IsFinite(center) || !std::isfinite(radius) || radius < 0) return {};
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    b2Transform identity;
    // The circle's centre is already in world space, so its own transform is the identity.
    identity.SetIdentity();
    std::vector<Found> found;
    AabbQuery query([&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        // `accept` runs before the exact overlap test and once per fixture, so it may see a
        // collider that is merely near the circle, or the same one more than once.
        if (!InMask(c, mask) || (accept && !accept(c))) return;
        const b2Transform& xf = f->GetBody()->GetTransform();
        if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, xf)) return;
        // Distance from the centre to the shape, 0 when the centre is inside.
        b2DistanceInput input;
        // Measured from a point of zero radius, not from the circle itself, which would give 0 for
        // everything it overlaps and lose the order. With useRadii the fixture's own radius still
        // counts: a centre 5 away from the middle of a circle of radius 2 gives 3.
        b2CircleShape point;
        point.m_p = circle.m_p;
        point.m_radius = 0;
        input.proxyA.Set(&point, 0);
        input.proxyB.Set(f->GetShape(), 0);
        input.transformA = identity;
        input.transformB = xf;
        input.useRadii = true;
        b2SimplexCache cache;
        // b2Distance reads the cache as a starting guess; a count of 0 tells it there is none.
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        float distance = output.distance;
        if (f->TestPoint(circle.m_p)) distance = 0;
        found.push_back({c, distance});
    });
    b2AABB box;
    // The square also covers corners outside the circle; b2TestOverlap rejects fixtures that are
    // only there.
    box.lowerBound = circle.m_p - b2Vec2(radius, radius);
    box.upperBound = circle.m_p + b2Vec2(radius, radius);
    PhysicsWorld2DImpl::Of(*w).world().QueryAABB(&query, box);
    SortUnique(found, [](const Found& f) { return f.collider; });
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (const Found& f : found) out.push_back(f.collider);
    return out;
}

// Tells whether any accepted collider touches the circle, without measuring or sorting.
bool Physics2D::OverlapCircleAny(const Vector2& center, float radius, LayerMask mask,
                                 const std::function<bool(Collider2D*)>& accept) {
    PhysicsWorld2D* w = world();
    if (!w || !IsFinite(center) || !std::isfinite(radius) || radius < 0) return false;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    bool found = false;
    StoppingAabbQuery query([&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (!InMask(c, mask)) return false;
        if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
            return false;
        // Asked only about fixtures that really overlap. A refusal lets the search go on to the
        // next fixture.
        if (accept && !accept(c)) return false;
        found = true;
        return true;
    });
    b2AABB box;
    box.lowerBound = circle.m_p - b2Vec2(radius, radius);
    box.upperBound = circle.m_p + b2Vec2(radius, radius);
    PhysicsWorld2DImpl::Of(*w).world().QueryAABB(&query, box);
    return found;
}

// The collider nearest to the centre; on equal distances the lower InstanceId wins.
Collider2D* Physics2D::OverlapCircle(const Vector2& center, float radius, LayerMask mask) {
    auto all = OverlapCircleAll(center, radius, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, LayerMask mask) {
    PhysicsWorld2D* w = world();
    return w ? PointQuery(*w, point, mask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, LayerMask mask) {
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance, LayerMask mask) {
    PhysicsWorld2D* w = world();
    std::vector<RaycastHit2D> hits;
    // NaN is turned away here because std::clamp would pass it through. An infinite distance is
    // fine: it is cut to kMaxRayDistance below, and a negative one becomes 0.
    if (!w || !IsFinite(origin) || !IsFinite(direction) || std::isnan(distance)) return hits;
    const float length = direction.Magnitude();
    // A zero direction stays zero rather than dividing by 0, which leaves just the point query at
    // the origin.
    const Vector2 dir = length > 0 ? direction / length : Vector2();
    const float reach = std::clamp(distance, 0.0f, kMaxRayDistance);
    // Box2D asserts on a zero-length ray: the start point alone is a point query.
    if (length > 1e-12f && reach > 1e-6f) {
        RayQuery query(mask, reach, hits);
        PhysicsWorld2DImpl::Of(*w).world().RayCast(&query, ToB2(origin),
                                                   ToB2(origin + dir * reach));
    }
    // Box2D does not report shapes that contain the start point.
    for (Collider2D* c : PointQuery(*w, origin, mask)) {
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = origin;
        // There is no surface crossing at the start point, so the normal faces back along the ray;
        // it is zero when the direction is.
        hit.normal = -dir;
        hits.push_back(hit);
    }
    // Merges both sources: a collider struck through several fixtures, or found by the ray and the
    // point query alike, keeps its nearest entry.
    SortUnique(hits, [](const RaycastHit2D& h) { return h.collider; });
    for (RaycastHit2D& hit : hits) Complete(hit);
    return hits;
}

// A miss gives a default-constructed hit, so callers can tell it by its null collider.
RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                LayerMask mask) {
    auto all = RaycastAll(origin, direction, distance, mask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || !a->scene()) return;
    a->scene()->GetSystem<PhysicsWorld2D>().IgnoreCollision(*a, *b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    if (!a || !b || !a->scene()) return false;
    return a->scene()->GetSystem<PhysicsWorld2D>().GetIgnoreCollision(*a, *b);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld2D* w = world()) w->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld2D* w = world();
    return w && w->GetIgnoreLayerCollision(layerA, layerB);
}

}  // namespace engine
