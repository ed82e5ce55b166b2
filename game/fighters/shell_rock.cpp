#include "game/fighters/shell_rock.h"

#include "game/core/game_set.h"
#include "game/fighters/battle_effects.h"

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
    const Matter* matter = GameSet::instance().matter.get();
    const std::string dust = matter ? matter->rockEff_Url : std::string();
    const std::string blood = matter ? matter->bloodEff_Url : std::string();
    BurstOnContact(other, {dust, blood, dust, blood, dust, dust});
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
