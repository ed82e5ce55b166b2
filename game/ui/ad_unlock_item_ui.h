#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/core/choose_kind.h"
#include "game/core/unlock_screen.h"
#include "game/ui/ui.h"

namespace game {

// The prompt a locked picker entry opens: a rewarded ad whose reward adds the item to its kind's
// ad-unlock list in GameSet (cold and hot weapons share one list, Machine has none), refreshes the
// picker so the entry shows unlocked, logs `unlock` and closes. A declined or failed ad leaves
// the prompt open and the lists as they were. The unlocks are not saved: exit to the main page
// and the next level drop them.
class ADUnlockItemUI : public UI, public IUnlockScreen {
public:
    // The watch-ad button.
    engine::Ref<engine::Button> btn;

    using UI::ShowUI;
    // Opens for one item: logs the kind's analytics event (not for Machine) and arms `btn` with
    // this showing's watch action in place of the previous showing's.
    void ShowUI(ChooseKind kind, const std::string& id) override;
    // A close or a hide ends the showing: a reward that arrives later unlocks its item but
    // leaves the prompt alone.
    void CloseMe() override;
    void HideUI() override;

private:
    // One showing: its item, and the reward action its first click makes and later clicks reuse.
    struct Showing {
        ChooseKind kind = ChooseKind::People;
        std::string id;
        std::function<void()> reward;
    };

    void Watch(const std::shared_ptr<Showing>& showing);
    // What a granted ad does for the showing's item; the prompt closes only while that showing
    // is still the one on screen.
    static void Reward(engine::Ref<ADUnlockItemUI> prompt, const std::weak_ptr<Showing>& showing,
                       ChooseKind kind, const std::string& id);

    // The showing on screen; null once closed or hidden.
    std::shared_ptr<Showing> current_;
};

}  // namespace game
