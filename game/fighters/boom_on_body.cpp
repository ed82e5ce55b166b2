#include "game/fighters/boom_on_body.h"

namespace game {

void Boom_OnBody::Awake() {}
void Boom_OnBody::FixedUpdate() {}
void Boom_OnBody::BoomSelf() {}
void Boom_OnBody::SetLookFor(LookForword) {}
void Boom_OnBody::SetPeople(People*) {}

}  // namespace game
