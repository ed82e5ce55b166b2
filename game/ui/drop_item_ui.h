#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/choose_kind.h"

namespace game {

// One entry of the in-game picker: the item's icon, its price (shown in Fight), a lock marker
// and a selection marker. A click chooses or un-chooses the item, or opens the ad-unlock prompt
// for a locked one. The in-game screen makes one per item of the open category.
class DropItemUI : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Transform> isSelectNode;
    engine::Ref<engine::Transform> lockNode;
    engine::Ref<engine::Transform> priceNode;
    engine::Ref<engine::Text> priceLab;
    ChooseKind itemKind = ChooseKind::People;
    std::string itemId;

    // Builds the entry for the item `id` of `kind`: price, icon, lock, and its one click action
    // (the lock state is taken now). An ID the catalogue lacks is reported and leaves the entry
    // without icon or action.
    void SetUIState(ChooseKind kind, const std::string& id);
    // Rebuilds the entry and shows the selection marker when it is the in-game screen's choice.
    void ChangeUIState();

    // Whether the entry was locked when last built.
    bool locked() const { return locked_; }

private:
    void OnClick(bool wasLocked);

    bool locked_ = false;
};

}  // namespace game
