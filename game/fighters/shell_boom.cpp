#include "game/fighters/shell_boom.h"

#include "game/core/game_set.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/body.h"
#include "game/fighters/boom.h"
#include "game/fighters/people.h"
#include "game/fighters/shell_target.h"
#include "game/fighters/shield.h"

namespace game {

void Shell_Boom::Awake() {
    rg.Reset(GetComponent<engine::Rigidbody2D>());
}

// Physics moves it.
void Shell_Boom::Update() {}

void Shell_Boom::FixedUpdate() {
    FollowPhysics();
}

void Shell_Boom::OnTriggerEnter2D(engine::Collider2D& other) {
    if (spent) return;
    const ShellTarget target = ShellTarget::Of(other);
    const engine::Vector3 at = ImpactPoint();
    const Matter* matter = GameSet::instance().matter.get();
    const std::string burst = matter ? matter->BoomEff_Url : std::string();
    switch (target.kind) {
        case ShellTarget::Kind::Limb:
            if (!target.IsOpponentOf(from)) return;
            spent = true;
            DestroySelf();
            target.body->HitMe(power, at, 10, false);
            SpawnEffect(burst, at);
            if (matter) SpawnEffect(matter->bloodEff_Url, at);
            return;
        case ShellTarget::Kind::Shield:
            if (!target.IsOpponentOf(from)) return;
            spent = true;
            DestroySelf();
            target.shield->HitMe(power);
            SpawnEffect(burst, at);
            return;
        case ShellTarget::Kind::Creature:
            if (!target.IsOpponentOf(from)) return;
            spent = true;
            DestroySelf();
            target.creature->HitMe(power);
            SpawnEffect(burst, at);
            return;
        case ShellTarget::Kind::Bomb:
            spent = true;
            target.bomb->BoomSelf();
            DestroySelf();
            return;
        case ShellTarget::Kind::Ground:
            spent = true;
            DestroySelf();
            SpawnEffect(burst, at);
            return;
        case ShellTarget::Kind::None:
            return;
    }
}

void Shell_Boom::Init(int power, From from) {
    Arm(power, from);
    Launch(rg.get());
}

void Shell_Boom::OnDestroy() {
    // Also at the end of a scene, when the audio manager may already be gone.
    if (const Matter* matter = GameSet::instance().matter.get())
        BattleEffects::PlaySound(matter->RPGBoomAudio_Url);
}

}  // namespace game
