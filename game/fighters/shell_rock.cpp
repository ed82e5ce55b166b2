#include "game/fighters/shell_rock.h"

#include "game/core/game_set.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/body.h"
#include "game/fighters/boom.h"
#include "game/fighters/people.h"
#include "game/fighters/shell_target.h"
#include "game/fighters/shield.h"

namespace game {

void Shell_Rock::Awake() {
    rg.Reset(GetComponent<engine::Rigidbody2D>());
}

// Physics moves it.
void Shell_Rock::Update() {}

void Shell_Rock::FixedUpdate() {
    FollowPhysics();
}

void Shell_Rock::OnTriggerEnter2D(engine::Collider2D& other) {
    if (spent) return;
    const ShellTarget target = ShellTarget::Of(other);
    const engine::Vector3 at = ImpactPoint();
    const Matter* matter = GameSet::instance().matter.get();
    const std::string dust = matter ? matter->rockEff_Url : std::string();
    const std::string blood = matter ? matter->bloodEff_Url : std::string();
    switch (target.kind) {
        case ShellTarget::Kind::Limb:
            if (!target.IsOpponentOf(from)) return;
            spent = true;
            DestroySelf();
            target.body->HitMe(power, at, 10, false);
            SpawnEffect(dust, at);
            SpawnEffect(blood, at);
            return;
        case ShellTarget::Kind::Shield:
            if (!target.IsOpponentOf(from)) return;
            spent = true;
            DestroySelf();
            target.shield->HitMe(power);
            SpawnEffect(dust, at);
            return;
        case ShellTarget::Kind::Creature:
            if (!target.IsOpponentOf(from)) return;
            spent = true;
            DestroySelf();
            target.creature->HitMe(power);
            SpawnEffect(ShellTarget::Bleeds(*target.creature) ? blood : dust, at);
            return;
        case ShellTarget::Kind::Bomb:
            spent = true;
            target.bomb->BoomSelf();
            DestroySelf();
            return;
        case ShellTarget::Kind::Ground:
            spent = true;
            DestroySelf();
            SpawnEffect(dust, at);
            return;
        case ShellTarget::Kind::None:
            return;
    }
}

void Shell_Rock::Init(int power, From from) {
    Arm(power, from);
    Launch(rg.get());
}

void Shell_Rock::OnDestroy() {
    // Also at the end of a scene, when the audio manager may already be gone.
    if (const Matter* matter = GameSet::instance().matter.get())
        BattleEffects::PlaySound(matter->RPGBoomAudio_Url);
}

}  // namespace game
