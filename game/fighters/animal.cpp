#include "game/fighters/animal.h"

namespace game {

Animal* Animal::RideMe(People* people) {
    rideF.Reset(people);
    return this;
}

}  // namespace game
