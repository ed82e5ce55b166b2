#include "game/creatures/animal_dragon.h"

namespace game {

void Animal_Dragon::SetLookFor(LookForword lookFor) {
    Animal::SetLookFor(lookFor);
}
void Animal_Dragon::Done() {}
void Animal_Dragon::Atk() {}

}  // namespace game
