#include "game/fighters/shield.h"

#include "game/fighters/people.h"

namespace game {

void Shield::Init(People* father, const std::string&, game::From from) {
    this->father.Reset(father);
    this->from = from;
}
void Shield::HitMe(int) {}
void Shield::Broken() {}
void Shield::SetLookFor(LookForword) {}

}  // namespace game
