/*
 * Moves contact events through three stores: touching_ counts the live fixture contacts of each
 * pair, held_ keeps exits that a new touch may still cancel, and queue_ has the events ready to go
 * out. BeginContact and EndContact fill them during the Box2D step, while AgeHeld and FlushHeld
 * move held exits on to the queue. Deliver then empties the queue through SendTo, once for each
 * side of the pair.
 */
#include "engine/physics/internal/contact_dispatcher.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/box2d_bridge.h"
#include "engine/physics/physics_math.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {

// Calls `fn` on every enabled component of an active object. Handlers may add components; those
// join from the next callback on. What is being destroyed hears nothing more (the other side of
// its contacts still gets their exits).
template <class Fn>
void Notify(GameObject* object, Fn&& fn) {
    if (!object || !object->IsAlive() || !object->activeInHierarchy()) return;
    const size_t count = object->components().size();
    // The second bound covers a list that a handler has made shorter.
    for (size_t i = 0; i < count && i < object->components().size(); ++i) {
        Component* c = object->components()[i].get();
        if (c->IsAlive() && c->isActiveAndEnabled() && !c->IsBeingDestroyed()) fn(*c);
    }
}

}  // namespace

ContactDispatcher::Event ContactDispatcher::MakeEvent(Kind kind, Collider2D* a, Collider2D* b) {
    Event e;
    e.kind = kind;
    e.a.Reset(a);
    e.b.Reset(b);
    // The bodies are those of the moment of contact, whatever the colliders are attached to when
    // the event is delivered.
    e.bodyA.Reset(a->attachedRigidbody());
    e.bodyB.Reset(b->attachedRigidbody());
    return e;
}

void ContactDispatcher::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    const ColliderPair key(a->InstanceId(), b->InstanceId());
    Touch& touch = touching_[key];
    // A new pair starts at 0, so only its first fixture contact goes on; a second one just raises
    // the count from 1 to 2.
    if (touch.count++ > 0) return;
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    // Kept with the touch so that the exit is of the same kind as the enter, even if the sensor
    // flags change in between.
    touch.trigger = trigger;
    if (silent_) return;
    if (auto held = held_.find(key); held != held_.end()) {
        const bool heldTrigger = held->second.kind == Kind::TriggerExit;
        if (heldTrigger == trigger) {
            held_.erase(held);  // the pair never really parted
            return;
        }
        // The pair came back as the other kind, say a collision that is now a trigger: the two do
        // not cancel, and the old exit must go out before the new enter.
        queue_.push_back(std::move(held->second));
        held_.erase(held);
    }
    Event e = MakeEvent(trigger ? Kind::TriggerEnter : Kind::CollisionEnter, a, b);
    if (!trigger) {
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        // Only the first pointCount entries of the world manifold are filled in.
        const int count = contact->GetManifold()->pointCount;
        const b2Body* bodyA = fa->GetBody();
        const b2Body* bodyB = fb->GetBody();
        for (int i = 0; i < count; ++i) {
            const b2Vec2 p = world.points[i];
            ContactPoint2D point;
            point.point = FromB2(p);
            point.normal = FromB2(-world.normal);  // Box2D's normal points from A to B
            // The velocity of B as seen from A: with A moving at 3 and B at -1 along x, this is
            // -4.
            point.relativeVelocity = FromB2(bodyB->GetLinearVelocityFromWorldPoint(p) -
                                            bodyA->GetLinearVelocityFromWorldPoint(p));
            point.separation = world.separations[i];
            e.points.push_back(point);
        }
    }
    queue_.push_back(std::move(e));
}

void ContactDispatcher::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    const ColliderPair key(a->InstanceId(), b->InstanceId());
    auto it = touching_.find(key);
    // With two fixture contacts, the first end takes the count from 2 to 1 and returns; the second
    // takes it to 0 and makes the exit.
    if (it == touching_.end() || --it->second.count > 0) return;
    const bool trigger = it->second.trigger;
    touching_.erase(it);
    // An older exit can still be held if the pair touched again while silent, since BeginContact
    // then returns before it looks at held_.
    held_.erase(key);
    if (silent_) return;
    Event e = MakeEvent(trigger ? Kind::TriggerExit : Kind::CollisionExit, a, b);
    if (holding_) {
        held_[key] = std::move(e);
    } else {
        queue_.push_back(std::move(e));
    }
}

void ContactDispatcher::AgeHeld() {
    // In a stable order: held_ is a hash map.
    std::vector<std::pair<ColliderPair, Event*>> due;
    for (auto& [key, e] : held_) {
        // Age starts at 0: the first call after the exit makes it 1 and the exit stays, the second
        // makes it 2 and the exit is due.
        if (++e.age >= 2) due.emplace_back(key, &e);
    }
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.first.low != b.first.low ? a.first.low < b.first.low : a.first.high < b.first.high;
    });
    // The pointers into held_ stay valid because nothing is erased until all due events have been
    // moved out.
    for (auto& [key, e] : due) queue_.push_back(std::move(*e));
    for (auto& [key, e] : due) held_.erase(key);
}

void ContactDispatcher::FlushHeld(const Collider2D* collider) {
    const uint64_t id = collider->InstanceId();
    // The keys are collected first, since erasing inside the loop would break the walk, and sorted
    // so that the order does not depend on the hash map.
    std::vector<ColliderPair> keys;
    for (const auto& [key, e] : held_) {
        if (key.low == id || key.high == id) keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end(), [](const ColliderPair& a, const ColliderPair& b) {
        return a.low != b.low ? a.low < b.low : a.high < b.high;
    });
    for (const ColliderPair& key : keys) {
        queue_.push_back(std::move(held_[key]));
        held_.erase(key);
    }
}

bool ContactDispatcher::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return touching_.count(ColliderPair(a.InstanceId(), b.InstanceId())) != 0;
}

void ContactDispatcher::Deliver() {
    if (delivering_ || silent_) return;
    delivering_ = true;
    while (head_ < queue_.size()) {
        // Moved out before any handler runs: a handler may queue more events, and the growing
        // vector would leave a reference into it dangling.
        Event e = std::move(queue_[head_++]);
        SendTo(e, true);
        SendTo(e, false);
    }
    queue_.clear();
    head_ = 0;
    delivering_ = false;
}

void ContactDispatcher::SendTo(const Event& e, bool toA) {
    Collider2D* receiver = toA ? e.a.get() : e.b.get();
    Collider2D* other = toA ? e.b.get() : e.a.get();
    if (!receiver) return;
    Rigidbody2D* receiverBody = toA ? e.bodyA.get() : e.bodyB.get();
    GameObject* own = receiver->gameObject();
    GameObject* bodyObject = receiverBody ? receiverBody->gameObject() : nullptr;
    // A collider on the same object as its body would otherwise be notified twice.
    if (bodyObject == own) bodyObject = nullptr;

    if (e.kind == Kind::TriggerEnter || e.kind == Kind::TriggerExit) {
        // Trigger callbacks take the other collider by reference, so they need it alive; a
        // collision report goes out without it, with its collider left empty.
        if (!other) return;
        const bool enter = e.kind == Kind::TriggerEnter;
        auto call = [&](Component& c) {
            // The other side may be destroyed for good by an earlier handler of this event.
            if (!e.a || !e.b) return;
            if (enter) {
                c.OnTriggerEnter2D(*other);
            } else {
                c.OnTriggerExit2D(*other);
            }
        };
        Notify(own, call);
        Notify(bodyObject, call);
        return;
    }

    Collision2D report;
    report.collider.Reset(other);
    report.otherCollider.Reset(receiver);
    // In the report, the plain names mean the other side and the "other" names mean the receiver's
    // own.
    report.rigidbody = toA ? e.bodyB : e.bodyA;
    report.otherRigidbody = toA ? e.bodyA : e.bodyB;
    if (other) report.gameObject.Reset(other->gameObject());
    report.contacts = e.points;
    if (!toA) {
        // The points are stored as A sees them. For B both vectors turn round, so a normal of (0,
        // 1) becomes (0, -1); position and separation are the same from both sides.
        for (ContactPoint2D& p : report.contacts) {
            p.normal = -p.normal;
            p.relativeVelocity = -p.relativeVelocity;
        }
    }
    // Exits carry no points, so their relative velocity keeps its default.
    if (!report.contacts.empty()) report.relativeVelocity = report.contacts[0].relativeVelocity;
    const bool enter = e.kind == Kind::CollisionEnter;
    auto call = [&](Component& c) {
        if (enter) {
            c.OnCollisionEnter2D(report);
        } else {
            c.OnCollisionExit2D(report);
        }
    };
    Notify(own, call);
    Notify(bodyObject, call);
}

}  // namespace engine
