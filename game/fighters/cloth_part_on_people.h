#pragma once

#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/config_enums.h"

namespace game {

// One cloth slot of a fighter's body: the slot's kind and the sprite that shows a worn cloth's
// part of that kind.
struct ClothPartOnPeople {
    ClothKind kind = ClothKind::head;
    engine::Ref<engine::SpriteRenderer> sprite;
};

}  // namespace game
