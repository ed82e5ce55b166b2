#include "game/fighters/people.h"

namespace game {

// Equipment and pick-ups are built with the fighter's equipment.
void People::SetWeaponState(const std::string&, bool) {}
void People::SetClothState(const std::string&) {}
void People::SetShieldState(const std::string&) {}
void People::OnPickUpContact(ragdoll::RagdollLimb*, engine::Collider2D*) {}

}  // namespace game
