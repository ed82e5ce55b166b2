#pragma once

#include <string>

#include "game/core/choose_kind.h"

namespace game {

// The name the catalogue and the event log give `kind` ("People", "Weapon_Cold", ...); its number
// for a value outside the enumeration.
std::string ChooseKindName(ChooseKind kind);

}  // namespace game
