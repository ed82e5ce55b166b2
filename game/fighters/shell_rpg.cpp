#include "game/fighters/shell_rpg.h"

namespace game {

void Shell_RPG::Update() {}
void Shell_RPG::OnTriggerEnter2D(engine::Collider2D&) {}
void Shell_RPG::Init(int power, game::From from) {
    this->power = power;
    this->from = from;
}

}  // namespace game
