#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/choose_kind.h"

namespace game {

// One category row of the picker: its kind, its tab toggle, its lock marker and its lock tips.
// A plain record listed in GameUI::allKindUI in the scene.
struct KindUI {
    ChooseKind Kind = ChooseKind::People;
    engine::Ref<engine::Toggle> Toggle;
    engine::Ref<engine::Transform> LockNode;
    engine::Ref<engine::Text> tipsLab;
};

}  // namespace game
