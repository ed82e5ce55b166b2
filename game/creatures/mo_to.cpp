#include "game/creatures/mo_to.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/renderer.h"
#include "game/core/game_const.h"
#include "game/core/game_set.h"
#include "game/fighters/body.h"

namespace game {

namespace {

const engine::Vector3 kBodyRest(0.08f, 1.3f, 0);
constexpr float kWreckBodyY = 0.8f;
// After a strike the bike rolls back at this speed, clamped to its top speed.
constexpr float kBounceSpeed = -5.0f;
constexpr float kWheelDegreesPerSpeed = 3.0f;
// How hard a struck limb is pushed.
constexpr float kStrikePush = 15.0f;

}  // namespace

void MoTo::Init(From from, const std::string& id, float pr) {
    if (engine::Transform* body = motoBody.get()) body->SetLocalPosition(kBodyRest);
    if (!startPoint || !endPoint)
        engine::Log::Error("motorbike '" + gameObject()->name() +
                           "': no ram points (startPoint, endPoint): it strikes nothing");
    SetUpCreature(from, id, pr, false);
    // Standing and silent until a fighter mounts it.
    StopEngine();
}

void MoTo::SetLookFor(LookForword lookFor) {
    this->lookFor = lookFor;
    engine::Transform* art = allNode.get();
    if (!art) return;
    // The bike's art faces left at positive scale.
    if (lookFor == LookForword::Right)
        art->SetLocalScale(engine::Vector3(-1, 1, 1));
    else if (lookFor == LookForword::Left)
        art->SetLocalScale(engine::Vector3(1, 1, 1));
}

Animal* MoTo::RideMe(People* people) {
    Animal::RideMe(people);
    if (people) SetRidingPose(*people, true);
    if (engine::ParticleSystem* exhaust = eff.get()) exhaust->Play();
    // The sound setting is read once, at mounting.
    if (engine::AudioSource* engineSound = au.get();
        engineSound && GameSet::instance().userData.setData.audioOn)
        engineSound->Play();
    return this;
}

void MoTo::HitMe(int power) {
    TakeSilentHit(power);
}

void MoTo::Die() {
    LeaveBattle();
    ReleaseSeat();
    if (People* rider = rideF.get()) {
        rider->riding.Reset();
        SetRidingPose(*rider, false);
    }
    StopEngine();
    // The wreck sinks onto its wheels.
    Wreck(motoBody.get(), kWreckBodyY);
}

void MoTo::FixedUpdate() {
    // A bike without a rider stands where it is.
    if (!Acting() || !isRiding()) return;
    const float step = engine::Time::fixedDeltaTime();
    if (!HaveTargetOrSearch()) {
        currentSpeed = 0;
    } else {
        FaceTarget(*AtkTarget.get());
        Retarget();
        // It never stops at its target: it drives on through it.
        RampSpeed(currentSpeed);
        MoveAlongFacing(currentSpeed * step);
        DropDeadTarget();
    }
    SpinWheel(roll_1.get(), kWheelDegreesPerSpeed, currentSpeed);
    SpinWheel(roll_2.get(), kWheelDegreesPerSpeed, currentSpeed);
    DealRay();
}

void MoTo::DealRay() {
    if (AtkCD >= 0) {
        AtkCD -= engine::Time::fixedDeltaTime();
        return;
    }
    const engine::Transform* start = startPoint.get();
    const engine::Transform* end = endPoint.get();
    if (!start || !end) return;
    const engine::Vector3 from3 = start->position();
    const engine::Vector3 to3 = end->position();
    const engine::Vector2 origin(from3.x, from3.y);
    const engine::Vector2 delta(to3.x - from3.x, to3.y - from3.y);
    // Coinciding points make a point query.
    const std::vector<engine::RaycastHit2D> hits = engine::Physics2D::RaycastAll(
        origin, delta, delta.Magnitude(), engine::LayerMask::Only(GameConst::kLimbLayer));

    const engine::Vector3 at = transform()->position();
    const int selfDamage = static_cast<int>(std::floor(static_cast<float>(power) * 0.5f));
    std::vector<const People*> struck;
    bool strike = false;
    for (const engine::RaycastHit2D& hit : hits) {
        engine::Collider2D* collider = hit.collider;
        if (!collider) continue;
        engine::GameObject* object = collider->gameObject();
        if (object == gameObject()) continue;
        Body* limb = nullptr;
        People* victim = nullptr;
        if (object->CompareTag(GameConst::kLimbTag)) {
            limb = collider->GetComponent<Body>();
            victim = limb ? limb->father.get() : nullptr;
        } else if (object->CompareTag(GameConst::kCreatureTag)) {
            victim = collider->GetComponent<People>();
        }
        // Untagged or otherwise tagged colliders, and tagged ones without their component.
        if (!victim || victim->from == from ||
            std::find(struck.begin(), struck.end(), victim) != struck.end())
            continue;
        struck.push_back(victim);
        if (limb)
            limb->HitMe(power, at, kStrikePush, false);
        else
            victim->HitMe(power);
        // Once the bike is wrecked by its own strikes this does nothing, but the sweep goes on.
        HitMe(selfDamage);
        strike = true;
    }
    if (strike) {
        currentSpeed = kBounceSpeed;
        AtkCD = atkCD;
    }
    engine::DebugDraw::Line(from3, to3, strike ? engine::Color::Red() : engine::Color::Blue());
}

void MoTo::SetRidingPose(People& rider, bool on) {
    if (engine::Animator* animator = rider.ani.get()) animator->SetBool(GameConst::kAniRiding, on);
}

void MoTo::StopEngine() {
    if (engine::ParticleSystem* exhaust = eff.get()) exhaust->Stop();
    if (engine::AudioSource* engineSound = au.get()) engineSound->Stop();
}

}  // namespace game
