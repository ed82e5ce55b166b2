#include "game/fighters/shell_boom.h"

#include "game/core/game_set.h"
#include "game/fighters/battle_effects.h"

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
    const Matter* matter = GameSet::instance().matter.get();
    const std::string burst = matter ? matter->BoomEff_Url : std::string();
    const std::string blood = matter ? matter->bloodEff_Url : std::string();
    BurstOnContact(other, {burst, blood, burst, burst, burst, burst});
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
