#include "game/fighters/people.h"

namespace game {

// The physics step (mount, hunt, attack) is built with the fighter's battle behaviour.
void People::FixedUpdate() {}
void People::AttackAction() {}
void People::MountStep() {}
void People::HuntStep() {}
People* People::NearestOpponent(People* current) const {
    return current;
}
const std::vector<engine::Ref<ISideMember>>* People::OpponentRoster() const {
    return nullptr;
}

}  // namespace game
