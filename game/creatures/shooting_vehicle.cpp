#include "game/creatures/shooting_vehicle.h"

namespace game {

// Placeholder bodies, filled in by the vehicle work.
void ShootingVehicle::Init(From, const std::string&, float) {}
void ShootingVehicle::SetLookFor(LookForword lookFor) {
    this->lookFor = lookFor;
}
void ShootingVehicle::Die() {}
void ShootingVehicle::HitMe(int) {}
void ShootingVehicle::FixedUpdate() {}
engine::Vector3 ShootingVehicle::HullPosition() const {
    return engine::Vector3(0, topY, 0);
}
float ShootingVehicle::WreckY() const {
    return bottomY;
}
void ShootingVehicle::Launch(engine::Transform*, From) {}

}  // namespace game
