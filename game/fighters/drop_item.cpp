/*
 * Makes a pick-up usable as soon as its object awakes.
 */
#include "game/fighters/drop_item.h"

namespace game {

void DropItem::Awake() {
    canUse = true;
}

}  // namespace game
