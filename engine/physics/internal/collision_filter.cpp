/*
 * Decides whether two colliders may touch from two sources: a symmetric bit matrix of layers,
 * asked first, and a set of ignored pairs. Ignored pairs are kept twice, in a hash set for the
 * lookup and in a partner list per collider id, so that Forget finds a collider's pairs without
 * scanning the set. SetIgnored and Forget must change both together.
 */
#include "engine/physics/internal/collision_filter.h"

#include <algorithm>

#include <box2d/b2_fixture.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/box2d_bridge.h"

namespace engine {

CollisionFilter::CollisionFilter() {
    collides_.fill(0xFFFFFFFFu);
}

bool CollisionFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D* a = ColliderOf(fixtureA);
    const Collider2D* b = ColliderOf(fixtureB);
    // A fixture without a collider is not filtered.
    if (!a || !b) return true;
    return ShouldCollide(*a, *b);
}

bool CollisionFilter::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
    if (!LayersCollide(a.filterLayer(), b.filterLayer())) return false;
    return ignored_.empty() || !IsIgnored(a, b);
}

bool CollisionFilter::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return true;
    return (collides_[layerA] >> layerB) & 1u;
}

bool CollisionFilter::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    if (collide) {
        // Both rows are written so that the argument order never matters: layers 2 and 5 set bit 5
        // of row 2 and bit 2 of row 5.
        collides_[layerA] |= 1u << layerB;
        collides_[layerB] |= 1u << layerA;
    } else {
        collides_[layerA] &= ~(1u << layerB);
        collides_[layerB] &= ~(1u << layerA);
    }
    return true;
}

bool CollisionFilter::IsIgnored(const Collider2D& a, const Collider2D& b) const {
    return ignored_.count(ColliderPair(a.InstanceId(), b.InstanceId())) != 0;
}

bool CollisionFilter::SetIgnored(const Collider2D& a, const Collider2D& b, bool ignore) {
    const ColliderPair pair(a.InstanceId(), b.InstanceId());
    if (ignore) {
        // A pair that is already in the set stops here, or the partner lists would get duplicates.
        if (!ignored_.insert(pair).second) return false;
        partners_[pair.low].push_back(pair.high);
        partners_[pair.high].push_back(pair.low);
        return true;
    }
    if (ignored_.erase(pair) == 0) return false;
    std::erase(partners_[pair.low], pair.high);
    std::erase(partners_[pair.high], pair.low);
    return true;
}

void CollisionFilter::Forget(const Collider2D& collider) {
    const uint64_t id = collider.InstanceId();
    auto it = partners_.find(id);
    if (it == partners_.end()) return;
    for (uint64_t other : it->second) {
        ignored_.erase(ColliderPair(id, other));
        auto o = partners_.find(other);
        // Only the partner's list is edited here; the list being walked is dropped whole after the
        // loop.
        if (o != partners_.end()) std::erase(o->second, id);
    }
    partners_.erase(it);
}

}  // namespace engine
