#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace game {

// One button of the main page's list: a map (SandBox) or a level (Fight). Its toggle joins the
// page's group; its handler writes the choice into GameSet on every change, on or off.
class MapItemUI : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> nameLab;
    engine::Ref<engine::Image> headIma;
    engine::Ref<engine::Transform> lockNode;

    // A map button for `mapID`; never locked.
    void SetUIState(const std::string& mapID, engine::ToggleGroup* itemGroup);
    // A level button for the level index `Level` of allLevel; locked while
    // passLevelIndex + 1 < Level, and then without a handler.
    void SetUIState(int Level, engine::ToggleGroup* itemGroup);
};

}  // namespace game
