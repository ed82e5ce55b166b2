/*
 * Burns opponents in a circle around checkPos in timed ticks while the flame is lit. SetAtk lights
 * the flame and schedules its end, FixedUpdate counts hitCD down and calls Burn when it has run
 * out, and Burn picks the victims. isFiring links them: the attack raises it, the delayed action
 * lowers it, and without it no time is counted. Power and side come from the holder set by Init.
 */
#include "game/fighters/weapon_fire.h"

#include <algorithm>
#include <set>

#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/core/extend_fun.h"
#include "game/core/game_const.h"
#include "game/core/game_set.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/body.h"
#include "game/fighters/people.h"

namespace game {

namespace {

constexpr float kBurnRadius = 1.5f;
constexpr float kBurnInterval = 0.5f;
constexpr float kBurnImpulse = 5.0f;

}  // namespace

void Weapon_Fire::Init(People* father) {
    this->father.Reset(father);
}

void Weapon_Fire::SetAtk(bool isAtk) {
    // The flame always lasts FireTime: the end of the attack animation does not put it out.
    if (!isAtk) return;
    isFiring = true;
    if (engine::ParticleSystem* flame = fireEff.get()) flame->Play();
    // The action runs later, perhaps after the weapon is gone, so it captures a Ref and checks it
    // instead of keeping a raw pointer.
    engine::Ref<Weapon_Fire> self(this);
    ExtendFun::DelayDoSecond(this, FireTime, [self] {
        Weapon_Fire* weapon = self.get();
        if (!weapon) return;
        if (engine::ParticleSystem* flame = weapon->fireEff.get()) flame->Stop();
        weapon->isFiring = false;
    });
}

void Weapon_Fire::FixedUpdate() {
    if (!isFiring) return;
    // hitCD must fall below zero before a burn. From its initial 0 with a delta of 0.02, the first
    // step takes it to -0.02 and the second burns. What is left when the flame stops carries over
    // to the next attack.
    if (hitCD >= 0) {
        hitCD -= engine::Time::deltaTime();
        return;
    }
    // Restarted before Burn, so a tick that finds nobody also waits out the interval.
    hitCD = kBurnInterval;
    Burn();
}

void Weapon_Fire::Burn() {
    People* holder = father.get();
    const engine::Transform* centre = checkPos.get();
    if (!holder || !holder->weaponConfig || !centre) return;
    const int power = holder->weaponConfig->Power;
    const engine::Vector3 c = centre->position();
    // The circle is centred on checkPos, but the limb's HitMe is given the weapon's own position.
    const engine::Vector3 origin = transform()->position();
    const Matter* matter = GameSet::instance().matter.get();
    engine::Scene& scene = *this->scene();
    const int limbLayer = engine::LayerTable::NameToLayer(GameConst::kLimbTag);
    if (limbLayer < 0) return;

    // Each opponent burns once a tick, however many of its limbs are in the flame.
    std::set<const People*> burnt;
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(
             {c.x, c.y}, kBurnRadius, engine::LayerMask::Only(limbLayer))) {
        engine::GameObject* object = collider->gameObject();
        if (object->CompareTag(GameConst::kLimbTag)) {
            Body* limb = collider->GetComponent<Body>();
            People* victim = limb ? limb->father.get() : nullptr;
            if (!victim || victim->from == holder->from || burnt.count(victim)) continue;
            burnt.insert(victim);
            limb->HitMe(power, origin, kBurnImpulse, true);
            if (matter)
                BattleEffects::Spawn(scene, matter->bloodEff_Url, limb->transform()->position());
        } else if (object->CompareTag(GameConst::kCreatureTag)) {
            People* creature = collider->GetComponent<People>();
            if (!creature || creature->from == holder->from || burnt.count(creature)) continue;
            burnt.insert(creature);
            creature->HitMe(power);
            if (matter && Bleeds(*creature))
                BattleEffects::Spawn(scene, matter->bloodEff_Url,
                                     creature->transform()->position());
        }
    }
}

}  // namespace game
