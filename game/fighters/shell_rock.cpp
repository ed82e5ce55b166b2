#include "game/fighters/shell_rock.h"

namespace game {

void Shell_Rock::Awake() {}
void Shell_Rock::Update() {}
void Shell_Rock::OnTriggerEnter2D(engine::Collider2D&) {}
void Shell_Rock::Init(int power, game::From from) {
    this->power = power;
    this->from = from;
}

}  // namespace game
