#include "game/fighters/boom.h"

namespace game {

// Placeholder bodies, filled in by the bomb work.
void Boom::FixedUpdate() {}
void Boom::BoomSelf() {}
void Boom::Init(game::From from, const std::string&) {
    this->from = from;
}

}  // namespace game
