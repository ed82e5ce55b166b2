#include "game/fighters/fly_bag.h"

namespace game {

void FlyBag::Awake() {}
void FlyBag::FixedUpdate() {}
void FlyBag::BoomSelf() {}
void FlyBag::Init(game::From from, const std::string&) {
    this->from = from;
}
void FlyBag::SetPeople(People*) {}
void FlyBag::SetLookFor(LookForword) {}
void FlyBag::KillMe() {}

}  // namespace game
