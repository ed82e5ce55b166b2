#include "game/fighters/boom_on_body.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/game_set.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/people.h"

namespace game {

namespace {

// Where the lights sit beside the bomb's art, toward the fighter's back.
constexpr float kLightOffset = 0.156f;

}  // namespace

void Boom_OnBody::Awake() {
    rg.Reset(GetComponent<engine::Rigidbody2D>());
}

void Boom_OnBody::FixedUpdate() {
    const GameSet& set = GameSet::instance();
    // Worn outside a battle it has nothing to look for.
    if (isBoom || (!isFree && !set.isFighting)) return;
    const std::vector<engine::Collider2D*> near = LimbsAround(TriggerRange);
    if (isFree) {
        // Lying free it straps itself on, whether or not the battle runs.
        for (People* fighter : OwnFightersAmong(near)) {
            if (fighter->boomBody) continue;
            if (set.matter) BattleEffects::PlaySound(set.matter->useWeaponAudio_Url);
            SetPeople(fighter);
            break;
        }
    }
    if (!isFree && set.isFighting && AnyOpponentAmong(near)) BoomSelf();
}

// The blast spares no fighter, the wearer included; creatures of its own side are spared.
void Boom_OnBody::BoomSelf() {
    const Matter* matter = GameSet::instance().matter.get();
    Explode({matter ? &matter->BoomEff_Url : nullptr, true, false});
}

void Boom_OnBody::SetLookFor(LookForword lookFor) {
    const bool left = lookFor == LookForword::Left;
    if (engine::SpriteRenderer* sprite = sp.get()) sprite->flipX = left;
    if (engine::Transform* lights = allLightNode.get())
        lights->SetLocalPosition(engine::Vector3(left ? kLightOffset : -kLightOffset, 0, 0));
}

void Boom_OnBody::SetPeople(People* people) {
    if (!people) return;
    isFree = false;
    people->boomBody.Reset(this);
    if (engine::Rigidbody2D* body = rg.get()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::Transform* node = people->BoomOnBodyNode.get();
    if (!node) {
        engine::Log::Error("strap-on bomb: fighter '" + people->gameObject()->name() +
                           "' has no BoomOnBodyNode; the bomb rides on its root");
        node = people->transform();
    }
    transform()->SetParent(node, true);
    transform()->SetLocalPosition(engine::Vector3());
    SetLookFor(people->lookFor);
}

}  // namespace game
