#include "game/fighters/animal.h"

namespace game {

// Placeholder bodies, filled in by the creature work.
void Animal::Init(From, const std::string&, float) {}
void Animal::SetLookFor(LookForword lookFor) {
    this->lookFor = lookFor;
}
void Animal::SetWeaponState(const std::string&, bool) {}
void Animal::Done() {}
void Animal::Die() {}
void Animal::Atk() {}
void Animal::CutOff(Body*) {}
void Animal::HitMe(int) {}
void Animal::FixedUpdate() {}
Animal* Animal::RideMe(People* people) {
    rideF.Reset(people);
    return this;
}
bool Animal::SetUpCreature(From, const std::string&, float, bool) {
    return false;
}
bool Animal::Acting() const {
    return false;
}
bool Animal::HaveTargetOrSearch() {
    return false;
}
void Animal::FaceTarget(const People&) {}
void Animal::Retarget() {}
void Animal::DropDeadTarget() {}
void Animal::MoveAlongFacing(float) {}
void Animal::LeaveBattle() {}
void Animal::ReleaseSeat() {}
void Animal::DestroyLater(float) {}
float Animal::DistanceTo(const People&) const {
    return 0;
}

}  // namespace game
