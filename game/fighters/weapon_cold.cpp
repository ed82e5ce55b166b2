/*
 * Turns the motion of a blade into hits by casting a ray along the path each of its points covered
 * since the last frame. SetAtk clears the remembered victims and stores the present point
 * positions; while the swing lasts, LateUpdate sweeps from each stored position to the new one.
 * Sweep deals with opposing shields first and lets Strike choose the victims, whose record in
 * hitEnemy is shared by all points and frames of the swing. Init must supply the holder, without
 * whom no sweep is made.
 */
#include "game/fighters/weapon_cold.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/core/game_const.h"
#include "game/core/game_set.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/body.h"
#include "game/fighters/people.h"
#include "game/fighters/shield.h"

namespace game {

namespace {

int KeyOf(const engine::Object* object) {
    return static_cast<int>(object->InstanceId());
}

engine::Vector2 PositionOf(const engine::Transform* t) {
    const engine::Vector3 p = t->position();
    return {p.x, p.y};
}

}  // namespace

void Weapon_Cold::Init(People* father) {
    this->father.Reset(father);
    isAtk = false;
}

void Weapon_Cold::SetAtk(bool isAtk) {
    this->isAtk = isAtk;
    // Every swing starts with fresh memories of whom it hit and where the blade was.
    hitEnemy.clear();
    dic_lastPoints.clear();
    // Seeding the positions lets the first LateUpdate of the swing cut already; a point without an
    // entry would only be recorded there.
    for (const auto& point : Points)
        if (const engine::Transform* t = point.get()) dic_lastPoints[KeyOf(t)] = PositionOf(t);
}

void Weapon_Cold::LateUpdate() {
    if (!isAtk) return;
    People* holder = father.get();
    if (!holder || !holder->weaponConfig) return;
    for (const auto& point : Points) {
        const engine::Transform* t = point.get();
        if (!t) continue;
        const int key = KeyOf(t);
        const engine::Vector2 p = PositionOf(t);
        auto last = dic_lastPoints.find(key);
        if (last != dic_lastPoints.end()) Sweep(*holder, last->second, p);
        // Stored after the sweep, so the next ray starts where this one ended.
        dic_lastPoints[key] = p;
    }
}

void Weapon_Cold::Sweep(People& holder, const engine::Vector2& from, const engine::Vector2& to) {
    const engine::Vector2 delta = to - from;
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // A blade that did not move (the swing's first frame, a frame without a physics step) cuts
    // nothing; the engine would treat the ray as a point query.
    if (length <= 1e-6f) return;
    // The direction must be a unit vector, as the distance is passed apart: a move of (3, 4)
    // becomes direction (0.6, 0.8) over length 5.
    const std::vector<engine::RaycastHit2D> hits =
        engine::Physics2D::RaycastAll(from, delta * (1.0f / length), length, layer);
    engine::Scene& scene = *this->scene();
    const Matter* matter = GameSet::instance().matter.get();
    const int power = holder.weaponConfig->Power;

    bool blocked = false;
    // One shield may turn up in several hits of this ray; the set makes it take the power once.
    std::set<const Shield*> shieldsHit;
    for (const engine::RaycastHit2D& hit : hits) {
        if (!hit.collider || !hit.collider->gameObject()->CompareTag(GameConst::kShieldTag))
            continue;
        Shield* shield = hit.collider->GetComponent<Shield>();
        if (!shield || shieldsHit.count(shield) || shield->from == holder.from ||
            shield->father.get() == &holder)
            continue;
        shieldsHit.insert(shield);
        blocked = true;
        shield->HitMe(power);
        if (matter)
            BattleEffects::Spawn(scene, matter->HitOnShieldEff_Url,
                                 engine::Vector3(hit.point.x, hit.point.y, 0));
    }
    // An opposing shield anywhere on the ray spares all victims on it, whatever the order of the
    // hits. They are not recorded, so a later ray of the same swing can still hit them.
    if (blocked) return;

    for (const engine::RaycastHit2D& hit : hits) {
        if (!hit.collider) continue;
        engine::GameObject* object = hit.collider->gameObject();
        const engine::Vector3 at(hit.point.x, hit.point.y, 0);
        if (object->CompareTag(GameConst::kLimbTag)) {
            Body* limb = hit.collider->GetComponent<Body>();
            People* victim = limb ? limb->father.get() : nullptr;
            if (!victim || !Strike(holder, *victim)) continue;
            limb->HitMe(power, at, 15, false);
            if (matter) BattleEffects::Spawn(scene, matter->bloodEff_Url, at);
        } else if (object->CompareTag(GameConst::kCreatureTag)) {
            People* creature = hit.collider->GetComponent<People>();
            if (!creature || !Strike(holder, *creature)) continue;
            creature->HitMe(power);
            if (matter && Bleeds(*creature)) BattleEffects::Spawn(scene, matter->bloodEff_Url, at);
        }
    }
}

// A true result also records the victim, so call this only when the blow will follow. The key is
// the id of the victim's transform, not the limb's, so the first limb hit takes the blow and the
// fighter's other limbs are passed over for the rest of the swing.
bool Weapon_Cold::Strike(const People& holder, People& victim) {
    if (&victim == &holder || victim.from == holder.from) return false;
    const int key = KeyOf(victim.transform());
    if (hitEnemy.count(key)) return false;
    hitEnemy[key].Reset(&victim);
    return true;
}

}  // namespace game
