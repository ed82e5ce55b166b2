#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/layers.h"
#include "engine/physics/internal/collider_pair.h"

namespace engine {

class Collider2D;

// The one contact filter of a physics world: a 32x32 matrix of layers that collide (all do by
// default) and a set of collider pairs whose collisions are ignored.
class CollisionFilter : public b2ContactFilter {
public:
    CollisionFilter();

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    bool ShouldCollide(const Collider2D& a, const Collider2D& b) const;

    bool LayersCollide(int layerA, int layerB) const;
    // False for an out-of-range layer.
    bool SetLayersCollide(int layerA, int layerB, bool collide);

    bool IsIgnored(const Collider2D& a, const Collider2D& b) const;
    // True when the setting changed.
    bool SetIgnored(const Collider2D& a, const Collider2D& b, bool ignore);
    // Drops every pair that involves the collider (it is going away).
    void Forget(const Collider2D& collider);

private:
    std::array<uint32_t, kLayerCount> collides_;
    std::unordered_set<ColliderPair, ColliderPairHash> ignored_;
    std::unordered_map<uint64_t, std::vector<uint64_t>> partners_;
};

}  // namespace engine
