#include "game/fighters/shell_arrow.h"

namespace game {

void Shell_Arrow::Awake() {}
void Shell_Arrow::Update() {}
void Shell_Arrow::OnTriggerEnter2D(engine::Collider2D&) {}
void Shell_Arrow::Init(int power, game::From from) {
    this->power = power;
    this->from = from;
}

}  // namespace game
