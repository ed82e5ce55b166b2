#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/physics/physics_2d.h"
#include "game/core/extend_fun.h"
#include "game/core/game_const.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/fighters/animal.h"
#include "game/fighters/people.h"
#include "game/fighters/weapon_f.h"
#include "game/fighters/weapon_hot_shut_num.h"

namespace game {

namespace {

// Torso centres closer than this to a creature's collider mount it.
constexpr float kMountRadius = 0.1f;

// Fighters pass through each other, and two that walk in together can stop chest to chest. There
// every blow and shot starts beyond the target's body (a fist 0.35 m ahead of the chest, a spear's
// blade further on), so nothing lands, nothing knocks them apart and neither would ever walk
// again. Closer than this share of the weapon's reach a fighter on foot steps back before it
// strikes; the cap keeps a gunman, whose muzzle is half a metre out, from backing off further.
constexpr float kCloseShare = 0.4f;
constexpr float kMaxCloseGap = 0.6f;

float CloseGap(const WeaponConfig& weapon) {
    return std::min(weapon.AtkRange * kCloseShare, kMaxCloseGap);
}

People* MemberAsPeople(const engine::Ref<ISideMember>& member) {
    ISideMember* m = member.get();
    return m ? m->AsPeople() : nullptr;
}

}  // namespace

void People::FixedUpdate() {
    MountStep();
    if (!GameSet::instance().isFighting || isDie) return;
    HuntStep();
}

// Whether some creature of this fighter's side could take a rider now. Every creature joins its
// side's roster when it is set up, so with none there the query below could find nothing: most
// battles have no creature at all, and the query is the costliest part of a fighter's step.
bool People::AnyFreeMount() const {
    GameManager* manager = GameSet::instance().gameManager.get();
    if (!manager) return false;
    for (const engine::Ref<ISideMember>& member :
         from == From::Player ? manager->allPlayer : manager->allEnemy) {
        const ISideMember* m = member.get();
        if (m && m != this && m->OffersMount()) return true;
    }
    return false;
}

void People::MountStep() {
    if (isDie || riding || !canRide || !AnyFreeMount()) return;
    // The limb layer carries the fighter's own limbs too: only creature-tagged colliders are
    // measured.
    const auto creatures = [](engine::Collider2D* c) {
        return c->gameObject()->CompareTag(GameConst::kCreatureTag);
    };
    for (engine::Collider2D* col : engine::Physics2D::OverlapCircleAll(
             CenterPosition(), kMountRadius, engine::LayerMask::Only(GameConst::kLimbLayer),
             creatures)) {
        engine::GameObject* object = col->gameObject();
        // A creature-tagged collider without the creature component is nothing to ride.
        Animal* animal = object->GetComponent<Animal>();
        if (!animal || animal == this || animal->isRiding() || animal->isDie ||
            animal->from != from || !animal->CanRide)
            continue;
        riding.Reset(animal->RideMe(this));
        return;
    }
}

void People::HuntStep() {
    People* target = AtkTarget.get();
    if (!target) {
        SetAnimatorFloat(GameConst::kAniWalk, 0);
        AtkTarget.Reset(NearestOpponent(nullptr));
        return;
    }

    const float ownX = CenterPosition().x;
    const float targetX = target->CenterPosition().x;
    const float gap = std::abs(ownX - targetX);
    // A rider is carried by its mount and never steps back.
    const bool backOff = weaponConfig && !riding && gap < CloseGap(*weaponConfig);
    LookForword facing = targetX < ownX ? LookForword::Left : LookForword::Right;
    if (backOff) {
        // Away from the target; from the very same spot each side backs toward its own end.
        const bool left = targetX > ownX || (targetX == ownX && from == From::Player);
        facing = left ? LookForword::Left : LookForword::Right;
    }
    if (lookFor != facing) SetLookFor(facing);

    // Without a weapon record (a broken catalogue, already reported) there is no reach to walk to.
    if (weaponConfig) {
        if (gap > weaponConfig->AtkRange || backOff) {
            SetAnimatorFloat(GameConst::kAniWalk, riding ? 0.0f : 1.0f);
        } else {
            SetAnimatorFloat(GameConst::kAniWalk, 0);
            // The cool-down runs down only while the target is within reach.
            if (AtkCD < 0) {
                AtkCD = weaponConfig->CD;
                AttackAction();
            } else {
                AtkCD -= engine::Time::fixedDeltaTime();
            }
        }
    } else {
        SetAnimatorFloat(GameConst::kAniWalk, 0);
    }

    AtkTarget.Reset(NearestOpponent(target));
    if (People* now = AtkTarget.get(); !now || now->isDie) AtkTarget.Reset();
}

People* People::NearestOpponent(People* current) const {
    const std::vector<engine::Ref<ISideMember>>* roster = OpponentRoster();
    if (!roster) return current;
    return NearestLiving(*roster, CenterPosition(), current);
}

People* People::NearestLiving(const std::vector<engine::Ref<ISideMember>>& roster,
                              engine::Vector2 from, People* current) {
    People* best = current;
    float bestDistance = best ? engine::Vector2::Distance(from, best->CenterPosition()) : 0;
    for (const engine::Ref<ISideMember>& member : roster) {
        People* opponent = MemberAsPeople(member);
        if (!opponent || opponent->isDie) continue;
        const float distance = engine::Vector2::Distance(from, opponent->CenterPosition());
        if (!best || distance < bestDistance) {
            best = opponent;
            bestDistance = distance;
        }
    }
    return best;
}

float People::DistanceTo(const People& other) const {
    return engine::Vector2::Distance(CenterPosition(), other.CenterPosition());
}

const std::vector<engine::Ref<ISideMember>>* People::OpponentRoster() const {
    GameManager* manager = GameSet::instance().gameManager.get();
    if (!manager) return nullptr;
    return from == From::Enemy ? &manager->allPlayer : &manager->allEnemy;
}

void People::AttackAction() {
    Weapon_F* weapon = usingWeapon.get();
    if (!weapon) return;
    const std::string kind = engine::ComponentRegistry::NameOf(typeid(*weapon));
    if (kind == GameConst::kWeaponClassAnimated) {
        SetAnimatorTrigger(GameConst::kAniAttack);
    } else if (kind == GameConst::kWeaponClassGun || kind == GameConst::kWeaponClassFire) {
        if (riding)
            Atk();
        else
            SetAnimatorTrigger(GameConst::kAniAttack);
    } else if (kind == GameConst::kWeaponClassBurst) {
        const auto* burst = static_cast<const Weapon_Hot_ShutNum*>(weapon);
        engine::Ref<People> self(this);
        for (int i = 0; i < burst->shootNum; ++i) {
            ExtendFun::DelayDoSecond(this, burst->cd * static_cast<float>(i), [self] {
                if (People* people = self.get()) people->BurstShot();
            });
        }
    }
}

void People::BurstShot() {
    // The attack state does not restart itself and a trigger set twice counts once, so a shot
    // that comes while the attack animation still plays fires at once instead of through it.
    if (riding || AttackAnimationPlaying())
        Atk();
    else
        SetAnimatorTrigger(GameConst::kAniAttack);
}

bool People::AttackAnimationPlaying() const {
    engine::Animator* animator = ani.get();
    if (!animator || !animator->controller()) return false;
    if (animator->IsTriggerSet(GameConst::kAniAttack)) return true;
    const engine::AnimatorController& controller = *animator->controller();
    const int trigger = controller.FindParameter(GameConst::kAniAttack);
    const auto& layers = controller.layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string current = animator->GetCurrentStateInfo(static_cast<int>(i)).name;
        const std::string next = animator->GetNextStateInfo(static_cast<int>(i)).name;
        // The attack states are those the attack trigger leads to.
        for (const engine::AnimatorTransition& t : layers[i].anyState) {
            bool byTrigger = false;
            for (const engine::AnimatorCondition& c : t.conditions)
                byTrigger |=
                    c.parameter == trigger && c.mode == engine::AnimatorConditionMode::Trigger;
            if (!byTrigger || t.target < 0) continue;
            const std::string& name = layers[i].states[t.target].name;
            if (name == current || name == next) return true;
        }
    }
    return false;
}

}  // namespace game
