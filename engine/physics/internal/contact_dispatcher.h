#pragma once

#include <unordered_map>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/ref.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/internal/collider_pair.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// Turns Box2D's contact callbacks into the engine's enter and exit callbacks. Box2D reports per
// fixture; colliders may have several fixtures, so touches are counted per collider pair and only
// the first and the last make an enter or an exit. Callbacks are queued (Box2D calls us during the
// step, when nothing may change) and delivered first in, first out by Deliver(), to every enabled
// component on each collider's object and on its body's object.
class ContactDispatcher : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // While holding, pairs that stop touching keep their exit back: when the same pair touches
    // again (a body type switch or a fixture rebuild recreates every contact) the exit and the new
    // enter cancel out. Box2D finds the new contacts at the end of the next step and reports them
    // in the one after, so a held exit waits two steps (AgeHeld) before it is queued after all.
    void SetHolding(bool holding) { holding_ = holding; }
    // Called once per step.
    void AgeHeld();
    // Queues at once the held exits that involve `collider` (it is leaving the world).
    void FlushHeld(const Collider2D* collider);
    // Delivers queued callbacks; handlers may queue more, which are delivered in the same call.
    // A call made while delivering returns at once (the running one goes on with the queue).
    void Deliver();
    bool delivering() const { return delivering_; }
    // Silent: touches are still counted but nothing is queued (teardown, freeing without
    // callbacks).
    void SetSilent(bool silent) { silent_ = silent; }
    bool silent() const { return silent_; }

    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

private:
    enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
    struct Event {
        Kind kind = Kind::CollisionEnter;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        Ref<Rigidbody2D> bodyA;
        Ref<Rigidbody2D> bodyB;
        std::vector<ContactPoint2D> points;  // as `a` sees them
        int age = 0;                         // steps held
    };
    struct Touch {
        int count = 0;
        bool trigger = false;
    };

    static Event MakeEvent(Kind kind, Collider2D* a, Collider2D* b);
    void SendTo(const Event& e, bool toA);

    std::unordered_map<ColliderPair, Touch, ColliderPairHash> touching_;
    std::unordered_map<ColliderPair, Event, ColliderPairHash> held_;
    std::vector<Event> queue_;
    size_t head_ = 0;
    bool delivering_ = false;
    bool holding_ = false;
    bool silent_ = false;
};

}  // namespace engine
