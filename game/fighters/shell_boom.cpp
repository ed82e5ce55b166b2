#include "game/fighters/shell_boom.h"

namespace game {

void Shell_Boom::Awake() {}
void Shell_Boom::Update() {}
void Shell_Boom::OnTriggerEnter2D(engine::Collider2D&) {}
void Shell_Boom::Init(int power, game::From from) {
    this->power = power;
    this->from = from;
}

}  // namespace game
