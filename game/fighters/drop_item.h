#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/core/choose_kind.h"
#include "game/fighters/side.h"

namespace game {

// A pick-up on the field: a weapon, shield or cloth that a fighter of its side takes on touch.
class DropItem : public engine::Component {
public:
    game::From From = game::From::Enemy;
    ChooseKind Kind = ChooseKind::Weapon_Cold;
    std::string ID;
    bool canUse = true;

    void Awake() override;
};

}  // namespace game
