/*
 * Flies a rocket each frame until it touches an opponent, then deals the damage, shows and sounds
 * the explosion and destroys the rocket. A creature struck directly takes the damage alone; a limb
 * or shield sets off Blast, which sorts the colliders around the impact through ShellTarget. Blast
 * damages each opponent at most once and hands the limbs that carry no damage to Push. Init has to
 * come first, since the side and power passed there decide who is hit and how hard.
 */
#include "game/fighters/shell_rpg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/physics_2d.h"
#include "game/core/game_const.h"
#include "game/core/game_set.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/body.h"
#include "game/fighters/people.h"
#include "game/fighters/shell_target.h"

namespace game {

void Shell_RPG::Update() {
    FlyStraight();
}

void Shell_RPG::OnTriggerEnter2D(engine::Collider2D& other) {
    if (spent) return;
    const ShellTarget target = ShellTarget::Of(other);
    if (!target.IsOpponentOf(from)) return;  // own side, bombs, ground: it flies on
    // Set before any damage is dealt, so further contacts of the same rocket return at the top and
    // it explodes once.
    spent = true;
    const engine::Vector3 at = ImpactPoint();
    if (target.kind == ShellTarget::Kind::Creature)
        target.creature->HitMe(power);  // a creature takes the rocket alone
    else
        Blast(at);  // the struck shield itself takes nothing
    SpawnEffect(RPGBoomEff, at);
    if (const Matter* matter = GameSet::instance().matter.get())
        BattleEffects::PlaySound(matter->RPGBoomAudio_Url);
    DestroySelf();
}

void Shell_RPG::Init(int power, From from) {
    Shell::Init(power, from);
}

void Shell_RPG::Blast(const engine::Vector3& at) {
    // Everything in range is gathered before anything is hit.
    const std::vector<engine::Collider2D*> inRange = engine::Physics2D::OverlapCircleAll(
        {at.x, at.y}, powerDis, engine::LayerMask::Only(GameConst::kLimbLayer));
    const Matter* matter = GameSet::instance().matter.get();
    // Opponents already damaged by this blast. The pointers are only compared, to keep several
    // colliders of one opponent from costing it life several times.
    std::vector<const People*> victims;
    auto listed = [&victims](const People* people) {
        return std::find(victims.begin(), victims.end(), people) != victims.end();
    };
    for (engine::Collider2D* collider : inRange) {
        const ShellTarget target = ShellTarget::Of(*collider);
        if (!target.IsOpponentOf(from)) continue;
        if (target.kind == ShellTarget::Kind::Limb) {
            Body* limb = target.body;
            People* fighter = limb->father.get();
            // The fighter's first limb that still takes hits carries the damage (and pushes the
            // torso); every other limb in range is pushed alone.
            if (listed(fighter) || limb->isCut) {
                // A cut limb does not list its fighter: if it comes first and an attached arm
                // second, the cut limb is pushed and the arm still carries the damage.
                Push(*limb, at);
                continue;
            }
            victims.push_back(fighter);
            limb->HitMe(power, at, blastImpulse, false);
            if (matter)
                BattleEffects::Spawn(*gameObject()->scene(), matter->bloodEff_Url,
                                     limb->transform()->position());
        } else if (target.kind == ShellTarget::Kind::Creature) {
            People* creature = target.creature;
            if (listed(creature)) continue;
            victims.push_back(creature);
            creature->HitMe(power);
            if (matter && ShellTarget::Bleeds(*creature))
                BattleEffects::Spawn(*gameObject()->scene(), matter->bloodEff_Url,
                                     creature->transform()->position());
        }
    }
}

void Shell_RPG::Push(Body& limb, const engine::Vector3& at) const {
    engine::Rigidbody2D* body = limb.rg.get();
    if (!body) return;
    const engine::Vector3 to = limb.transform()->position();
    const float dx = to.x - at.x, dy = to.y - at.y, dz = to.z - at.z;
    // The depth difference counts in the length but is dropped from the force. With blastImpulse
    // 12, a limb offset by (3, 4, 0) has length 5 and gets (7.2, 9.6); one offset by (3, 0, 4)
    // gets only (7.2, 0).
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (length <= 1e-6f) return;  // a blast at the limb itself has no direction
    body->AddForce(engine::Vector2(dx / length, dy / length) * blastImpulse,
                   engine::ForceMode2D::Impulse);
}

}  // namespace game
