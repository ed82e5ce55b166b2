#include "game/fighters/animal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/core/extend_fun.h"
#include "game/core/game_const.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/matter.h"
#include "game/fighters/battle_effects.h"

namespace game {

namespace {

// A creature's art faces left: it is mirrored to face right.
constexpr float kArtScale = 1.3f;
constexpr float kSeatDistance = 0.1f;
constexpr float kWreckSeconds = 5.0f;
// A machine's drive speeds up (or out of a bounce) by this much per second.
constexpr float kRampPerSecond = 2.0f;
constexpr float kSinkSeconds = 0.2f;

}  // namespace

void Animal::Init(From from, const std::string& id, float pr) {
    if (!SetUpCreature(from, id, pr, true)) return;
    if (aniState* relay = aniS.get()) {
        // Through the virtual slots, so a kind's own Atk and Done run.
        engine::Ref<Animal> self(this);
        relay->AniCall = [self] {
            if (Animal* animal = self.get()) animal->Atk();
        };
        relay->AniCall2 = [self] {
            if (Animal* animal = self.get()) animal->Done();
        };
    }
}

bool Animal::SetUpCreature(From from, const std::string& id, float pr, bool takeRange) {
    allCol.clear();
    std::vector<engine::Collider2D*> colliders;
    gameObject()->GetComponents(colliders);
    for (engine::Collider2D* c : colliders) allCol.emplace_back(c);
    rg.Reset(gameObject()->GetComponent<engine::Rigidbody2D>());
    canUseShield = false;
    canUseWeapon = false;
    isDie = false;
    SetUnitID(id);
    this->from = from;

    GameSet& set = GameSet::instance();
    const AnimalConfig* config = set.matter ? set.matter->GetAnimal(id) : nullptr;
    if (!config) {
        // Without its record a creature has no life, power or speed: it takes no part in the
        // battle (no hunting, no mounting, no hits) instead of fighting with zeros, and nothing
        // finds it on the field.
        engine::Log::Error("creature '" + gameObject()->name() + "': no creature record '" + id +
                           "' in the catalogue");
        isDie = true;
        for (const engine::Ref<engine::Collider2D>& c : allCol)
            if (c) c->SetEnabled(false);
        // Without colliders it would fall through the ground for ever.
        if (engine::Rigidbody2D* body = rg.get())
            body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        return false;
    }
    Life = static_cast<int>(std::floor(static_cast<float>(config->life) * pr));
    moveSpeed = config->moveSpeed;
    if (takeRange) atkRange = config->atkRange;
    power = config->power;
    atkCD = config->atkCD;

    lookFor = from == From::Player ? LookForword::Right : LookForword::Left;
    JoinRoster();
    SetLookFor(lookFor);

    for (const engine::Ref<engine::Collider2D>& c : allCol)
        if (c) c->SetEnabled(true);
    if (engine::Rigidbody2D* body = rg.get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    if (CanRide) {
        if (engine::DistanceJoint2D* seat = sitJoint.get()) seat->SetEnabled(false);
    }
    return true;
}

void Animal::SetLookFor(LookForword lookFor) {
    this->lookFor = lookFor;
    engine::Transform* art = allNode.get();
    if (!art) return;
    if (lookFor == LookForword::Right)
        art->SetLocalScale(engine::Vector3(-kArtScale, kArtScale, kArtScale));
    else if (lookFor == LookForword::Left)
        art->SetLocalScale(engine::Vector3(kArtScale, kArtScale, kArtScale));
}

void Animal::SetWeaponState(const std::string&, bool) {}

void Animal::Done() {}

void Animal::CutOff(Body*) {}

void Animal::Atk() {
    if (isDie) return;
    if (People* target = AtkTarget.get()) target->HitMe(power);
}

void Animal::HitMe(int power) {
    // The fighter's rule: the shared hit sound while it lives, death once the life is spent.
    People::HitMe(power);
}

void Animal::TakeSilentHit(int power) {
    if (isDie) return;
    LogHit(power);
    if (power >= Life) {
        Life = 0;
        Die();
    } else {
        Life -= power;
    }
}

void Animal::Die() {
    LeaveBattle();
    SetAnimatorTrigger(GameConst::kAniDeath);
    ReleaseSeat();
    // The rider may mount again; rideF keeps its value.
    if (People* rider = rideF.get()) rider->riding.Reset();
    DestroyLater(kWreckSeconds);
}

void Animal::RampSpeed(float& speed) const {
    const float step = engine::Time::fixedDeltaTime();
    speed = std::min(std::max(speed + kRampPerSecond * step, -moveSpeed), moveSpeed);
}

void Animal::SpinWheel(engine::Transform* wheel, float degreesPerSpeed, float speed) const {
    if (!wheel) return;
    engine::Vector3 angles = wheel->eulerAngles();
    const float turn = speed * degreesPerSpeed;
    angles.z += lookFor == LookForword::Right ? -turn : turn;
    wheel->SetEulerAngles(angles);
}

void Animal::Wreck(engine::Transform* hull, float wreckY) {
    if (const Matter* matter = GameSet::instance().matter.get()) {
        BattleEffects::PlaySound(matter->RPGBoomAudio_Url);
        BattleEffects::Spawn(*scene(), matter->BoomEff_Url,
                             hull ? hull->position() : transform()->position());
    }
    if (hull) engine::Tween::LocalMoveY(*hull, wreckY, kSinkSeconds);
    DestroyLater(kWreckSeconds);
}

void Animal::LeaveBattle() {
    LogDeath();
    isDie = true;
    LeaveRoster();
    for (const engine::Ref<engine::Collider2D>& c : allCol)
        if (c) c->SetEnabled(false);
    // Made kinematic, it also stops: a wreck stays where it fell.
    if (engine::Rigidbody2D* body = rg.get()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void Animal::ReleaseSeat() {
    if (!CanRide) return;
    if (engine::DistanceJoint2D* seat = sitJoint.get()) {
        seat->SetConnectedBody(nullptr);
        seat->SetEnabled(false);
    }
}

Animal* Animal::RideMe(People* people) {
    rideF.Reset(people);
    if (engine::DistanceJoint2D* seat = sitJoint.get()) {
        engine::Rigidbody2D* torso = people ? people->center.get() : nullptr;
        seat->SetAutoConfigureDistance(false);
        seat->SetDistance(kSeatDistance);
        // A seat with no body to hold would tie the creature to the world instead.
        if (!torso) seat->SetEnabled(false);
        seat->SetConnectedBody(torso);
        if (torso) seat->SetEnabled(true);
    }
    return this;
}

bool Animal::Acting() const {
    return GameSet::instance().isFighting && !isDie;
}

bool Animal::HaveTargetOrSearch() {
    if (AtkTarget) return true;
    AtkTarget.Reset(NearestOpponent(nullptr));
    return false;
}

void Animal::FaceTarget(const People& target) {
    const LookForword facing =
        target.CenterPosition().x < CenterPosition().x ? LookForword::Left : LookForword::Right;
    if (lookFor != facing) SetLookFor(facing);
}

void Animal::Retarget() {
    AtkTarget.Reset(NearestOpponent(AtkTarget.get()));
}

void Animal::DropDeadTarget() {
    if (People* target = AtkTarget.get(); target && target->isDie) AtkTarget.Reset();
}

void Animal::MoveAlongFacing(float distance) {
    const float sign = lookFor == LookForword::Right ? 1.0f : -1.0f;
    engine::Transform* own = transform();
    own->Translate(own->right() * (distance * sign));
}

void Animal::FixedUpdate() {
    if (!Acting()) return;
    if (!HaveTargetOrSearch()) {
        SetAnimatorFloat(GameConst::kAniWalk, 0);
        return;
    }
    People* target = AtkTarget.get();
    FaceTarget(*target);
    const float step = engine::Time::fixedDeltaTime();
    if (DistanceTo(*target) > atkRange) {
        SetAnimatorFloat(GameConst::kAniWalk, 1);
        MoveAlongFacing(moveSpeed * step);
    } else {
        SetAnimatorFloat(GameConst::kAniWalk, 0);
        // The cool-down runs down only while the target is in range.
        if (AtkCD < 0) {
            AtkCD = atkCD;
            SetAnimatorTrigger(GameConst::kAniAttack);
        } else {
            AtkCD -= step;
        }
    }
    Retarget();
    DropDeadTarget();
}

}  // namespace game
