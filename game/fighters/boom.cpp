/*
 * Takes a bomb from its trigger to its removal. During a battle each physics step looks for
 * opponents in range, and BoomSelf leads into Explode, which latches isBoom, collects the
 * colliders around the bomb and hands them to ChainTo, HitCreatures and HitFighters before
 * destroying the object. ShellTarget::Of sorts a raw collider into bomb, creature or limb, so each
 * pass filters on the kind it handles. The limb queries at the end also serve the derived bombs.
 * Catalogue, match controller and battle flag come from the shared GameSet.
 */
#include "game/fighters/boom.h"

#include <algorithm>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_2d.h"
#include "game/core/extend_fun.h"
#include "game/core/game_const.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/body.h"
#include "game/fighters/people.h"
#include "game/fighters/shell_target.h"

namespace game {

namespace {

std::vector<engine::Collider2D*> Around(const engine::Vector3& at, float radius, int layer) {
    // Written as a negation so that a NaN radius is turned away too; `radius <= 0` would let it
    // through.
    if (!(radius > 0)) return {};
    return engine::Physics2D::OverlapCircleAll({at.x, at.y}, radius,
                                               engine::LayerMask::Only(layer));
}

// A severed limb, or one made to take no hits, would swallow the fighter's one full hit.
bool TakesHits(const Body& limb) {
    return !limb.isCut && limb.gameObject()->name() != GameConst::kHitProofLimbName;
}

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void Boom::FixedUpdate() {
    if (!GameSet::instance().isFighting || isBoom) return;
    if (AnyOpponentAmong(LimbsAround(TriggerRange))) BoomSelf();
}

void Boom::BoomSelf() {
    // Without a loaded catalogue the effect pointer is null and the bomb still explodes, just
    // without its visual.
    const Matter* matter = GameSet::instance().matter.get();
    Explode({matter ? &matter->BoomEff_Url : nullptr, false, false});
}

void Boom::Init(game::From from, const std::string& id) {
    this->from = from;
    const Matter* matter = GameSet::instance().matter.get();
    const BoomConfig* config = matter ? matter->GetBoom(id) : nullptr;
    // The side is already set on this path, but ranges and power keep their earlier values, 0 by
    // default. With a TriggerRange of 0 LimbsAround returns nothing, so the trigger cannot fire.
    if (!config) {
        engine::Log::Error(engine::Str("bomb '", gameObject()->name(), "': no bomb record '", id,
                                       "' in the catalogue; it stays harmless"));
        return;
    }
    AtkRange = config->AtkRange;
    Power = config->Power;
    TriggerRange = config->TriggerRange;
}

void Boom::Explode(const Blast& blast) {
    if (isBoom) return;
    // Latched before anything else happens, so a second call arriving from a hit or a chain
    // returns at the guard above and the blast is dealt once.
    isBoom = true;
    engine::GameObject* self = gameObject();
    engine::Scene& scene = *self->scene();
    const engine::Vector3 at = transform()->position();
    if (const Matter* matter = GameSet::instance().matter.get())
        BattleEffects::PlaySound(matter->RPGBoomAudio_Url);
    if (blast.effect) BattleEffects::Spawn(scene, *blast.effect, at);
    // Everything in range is gathered before anything is hit.
    const std::vector<engine::Collider2D*> bombs = Around(at, AtkRange, GameConst::kBombLayer);
    // Limbs and creatures share this layer, so one list feeds both hit passes and each skips what
    // belongs to the other.
    const std::vector<engine::Collider2D*> victims = Around(at, AtkRange, GameConst::kLimbLayer);
    ChainTo(bombs);
    HitCreatures(victims);
    HitFighters(victims, blast, at);
    scene.Destroy(self);
}

// The k-th other bomb goes off r × (k + 1) seconds later, r drawn from 0.3 to 0.6 s. The calls
// live on the match controller, so they outlast this bomb; each holds its bomb weakly, so one
// removed in the meantime is skipped.
void Boom::ChainTo(const std::vector<engine::Collider2D*>& bombs) {
    std::vector<Boom*> others;
    for (engine::Collider2D* collider : bombs) {
        const ShellTarget target = ShellTarget::Of(*collider);
        if (target.kind != ShellTarget::Kind::Bomb || target.bomb == this) continue;
        // A bomb with several colliders is listed once, so k below counts bombs and not colliders.
        // Side is not checked: a blast sets off bombs of both sides.
        if (!Contains(others, target.bomb)) others.push_back(target.bomb);
    }
    GameManager* host = GameSet::instance().gameManager.get();
    if (!host || others.empty()) return;
    engine::Random& random = engine::Random::Global();
    for (size_t k = 0; k < others.size(); ++k) {
        // Draws of 0.5, 0.4 and 0.6 give delays of 0.5, 0.8 and 1.8 s. The factor spreads the
        // blasts but does not fix their order: a second bomb drawing 0.6 waits 1.2 s, a third
        // drawing 0.3 only 0.9 s.
        const float delay = random.Range(0.3f, 0.6f) * static_cast<float>(k + 1);
        engine::Ref<Boom> next(others[k]);
        ExtendFun::DelayDoSecond(host, delay, [next] {
            Boom* bomb = next.get();
            // The call is virtual, so each kind applies its own rule when the delay ends: a
            // jetpack whose wearer lives ignores it, as does a gas bomb once the fight is over.
            if (bomb && !bomb->IsBeingDestroyed()) bomb->BoomSelf();
        });
    }
}

// A creature takes the blast once for every one of its colliders in range.
void Boom::HitCreatures(const std::vector<engine::Collider2D*>& victims) {
    for (engine::Collider2D* collider : victims) {
        const ShellTarget target = ShellTarget::Of(*collider);
        if (target.kind != ShellTarget::Kind::Creature || target.side == from) continue;
        target.creature->HitMe(Power);
    }
}

// Every limb in range is hit once; only the first limb of each fighter carries the damage, the
// others are pushed, bleed and count toward wounds with power 0.
void Boom::HitFighters(const std::vector<engine::Collider2D*>& victims, const Blast& blast,
                       const engine::Vector3& at) {
    std::vector<Body*> limbs;
    for (engine::Collider2D* collider : victims) {
        const ShellTarget target = ShellTarget::Of(*collider);
        if (target.kind != ShellTarget::Kind::Limb) continue;
        if (!blast.hitsOwnFighters && target.side == from) continue;
        if (!Contains(limbs, target.body)) limbs.push_back(target.body);
    }
    std::vector<People*> hit;
    for (Body* limb : limbs) {
        People* fighter = limb->father.get();
        // For a fighter found by a severed arm, the chest and a leg, in that order, a Power of 40
        // arrives as 0, 40 and 0. If no limb in range takes hits, the fighter gets no damage from
        // this blast.
        const bool first = fighter && TakesHits(*limb) && !Contains(hit, fighter);
        if (first) hit.push_back(fighter);
        limb->HitMe(first ? Power : 0, at, blastImpulse, blast.burns);
    }
}

std::vector<engine::Collider2D*> Boom::LimbsAround(float radius) const {
    return Around(transform()->position(), radius, GameConst::kLimbLayer);
}

bool Boom::AnyOpponentAmong(const std::vector<engine::Collider2D*>& colliders) const {
    return std::any_of(colliders.begin(), colliders.end(), [this](engine::Collider2D* collider) {
        const ShellTarget target = ShellTarget::Of(*collider);
        return (target.kind == ShellTarget::Kind::Limb ||
                target.kind == ShellTarget::Kind::Creature) &&
               target.side != from;
    });
}

std::vector<People*> Boom::OwnFightersAmong(
    const std::vector<engine::Collider2D*>& colliders) const {
    std::vector<People*> fighters;
    for (engine::Collider2D* collider : colliders) {
        const ShellTarget target = ShellTarget::Of(*collider);
        if (target.kind != ShellTarget::Kind::Limb || target.side != from) continue;
        People* fighter = target.body->father.get();
        // Several limbs of one fighter collapse into one entry. The order follows the collider
        // list, not distance, and callers take the first fighter that suits them.
        if (!Contains(fighters, fighter)) fighters.push_back(fighter);
    }
    return fighters;
}

}  // namespace game
