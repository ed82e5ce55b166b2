#include "game/creatures/mo_to.h"

namespace game {

// Placeholder bodies, filled in by the motorbike work.
void MoTo::Init(From, const std::string&, float) {}
void MoTo::SetLookFor(LookForword lookFor) {
    this->lookFor = lookFor;
}
Animal* MoTo::RideMe(People* people) {
    return Animal::RideMe(people);
}
void MoTo::HitMe(int) {}
void MoTo::Die() {}
void MoTo::FixedUpdate() {}
void MoTo::DealRay() {}

}  // namespace game
