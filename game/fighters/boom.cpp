#include "game/fighters/boom.h"

namespace game {

// The bomb kinds fill these in; the base does nothing on its own.
void Boom::FixedUpdate() {}
void Boom::BoomSelf() {}
void Boom::Init(game::From from, const std::string&) {
    this->from = from;
}
void Boom_OnBody::SetLookFor(LookForword) {}
void Boom_OnBody::SetPeople(People*) {}
void FlyBag::SetLookFor(LookForword) {}
void FlyBag::KillMe() {}

}  // namespace game
