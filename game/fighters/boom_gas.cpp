#include "game/fighters/boom_gas.h"

#include "game/core/game_set.h"

namespace game {

void Boom_Gas::BoomSelf() {
    // Before the fight a gas bomb stays armed, whatever sets it off.
    const GameSet& set = GameSet::instance();
    if (!set.isFighting) return;
    const Matter* matter = set.matter.get();
    Explode({matter ? &matter->boomGasEff_Url : nullptr, false, true});
}

}  // namespace game
