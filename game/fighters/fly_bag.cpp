/*
 * Straps a free jetpack to a fighter of its side and then drives it by force toward the wearer's
 * target. SetPeople links the two both ways, attaches the jetpack and starts its exhaust and
 * sound; KillMe ends the flight. FixedUpdate replaces the base version without calling it, so
 * nearby opponents do not set a jetpack off.
 */
#include "game/fighters/fly_bag.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/game_set.h"
#include "game/fighters/people.h"

namespace game {

namespace {

constexpr float kPickUpRadius = 1.0f;
constexpr float kJointDistance = 0.1f;

}  // namespace

void FlyBag::Awake() {
    rg.Reset(GetComponent<engine::Rigidbody2D>());
    if (engine::DistanceJoint2D* joint = Joint.get()) joint->SetEnabled(false);
}

void FlyBag::FixedUpdate() {
    if (isFree) {
        for (People* fighter : OwnFightersAmong(LimbsAround(kPickUpRadius))) {
            if (fighter->flyBag) continue;
            SetPeople(fighter);
            break;
        }
    }
    People* wearer = father.get();
    // A jetpack picked up just above has isFree cleared already and goes on to push in the same
    // step.
    if (isFree || !wearer || wearer->isDie) return;
    People* aim = wearer->AtkTarget.get();
    engine::Rigidbody2D* body = rg.get();
    if (!aim || !body) return;
    // Toward the target, and always up by at least 3 plus the height between wearer and target.
    const engine::Vector3 p = transform()->position();
    const engine::Vector2 t = aim->CenterPosition();
    const float fy = wearer->CenterPosition().y;
    // With the jetpack at (0, 1), the wearer's centre at height 1 and the target at (4, 3), the
    // force is (12, 6 + 2 + 3) = (12, 11). The lift is added to the pull and is no lower limit: a
    // target 4 below gives -12 + 4 + 3 = -5.
    body->AddForce(engine::Vector2((t.x - p.x) * 3, (t.y - p.y) * 3 + std::fabs(fy - t.y) + 3));
}

// The jetpack goes off only once its wearer has died.
void FlyBag::BoomSelf() {
    if (isKilled) Boom::BoomSelf();
}

void FlyBag::Init(game::From from, const std::string& id) {
    // Exhaust and sound stay off until SetPeople starts them, so Init has to come before the
    // strapping on.
    if (engine::ParticleSystem* exhaust = eff.get()) exhaust->Stop();
    if (engine::AudioSource* sound = au.get()) sound->Stop();
    Boom::Init(from, id);
}

void FlyBag::SetPeople(People* people) {
    if (!people) return;
    father.Reset(people);
    people->NoG(true);
    isFree = false;
    // This link marks the fighter as taken; the pick-up loop of any other jetpack skips it.
    people->flyBag.Reset(this);
    engine::Transform* node = people->FlyBagNode.get();
    if (!node) {
        engine::Log::Error("jetpack: fighter '" + people->gameObject()->name() +
                           "' has no FlyBagNode; the jetpack rides on its root");
        node = people->transform();
    }
    // Parenting comes first, so that the zero local position below means the node's own spot.
    transform()->SetParent(node, true);
    transform()->SetLocalPosition(engine::Vector3());
    SetLookFor(people->lookFor);
    // Without a torso body the joint would hold the jetpack to the world instead.
    if (!people->center)
        engine::Log::Error("jetpack: fighter '" + people->gameObject()->name() +
                           "' has no torso body (center); the jetpack cannot lift it");
    if (engine::DistanceJoint2D* joint = Joint.get(); joint && people->center) {
        joint->SetConnectedBody(people->center.get());
        joint->SetAutoConfigureDistance(false);
        joint->SetDistance(kJointDistance);
        joint->SetEnabled(true);
    }
    if (engine::ParticleSystem* exhaust = eff.get()) exhaust->Play();
    if (engine::AudioSource* sound = au.get();
        sound && GameSet::instance().userData.setData.audioOn)
        sound->Play();
}

void FlyBag::SetLookFor(LookForword lookFor) {
    if (engine::Transform* art = allNode.get())
        art->SetLocalScale(engine::Vector3(lookFor == LookForword::Left ? -1.0f : 1.0f, 1, 1));
}

void FlyBag::KillMe() {
    // Must precede BoomSelf, which tests this flag and would otherwise do nothing.
    isKilled = true;
    BoomSelf();
    if (People* wearer = father.get()) wearer->NoG(false);
}

}  // namespace game
