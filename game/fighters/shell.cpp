#include "game/fighters/shell.h"

namespace game {

void Shell::Update() {}
void Shell::OnTriggerEnter2D(engine::Collider2D&) {}
void Shell::Init(int power, game::From from) {
    this->power = power;
    this->from = from;
}

}  // namespace game
