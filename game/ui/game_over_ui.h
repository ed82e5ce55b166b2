#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/game_over_screen.h"
#include "game/ui/ui.h"

namespace game {

// The result pop-up, once per match, a second after a side empties: a win when the Enemy side
// emptied, a loss when the Player side did. In Fight it offers the next level after a win and a
// replay after a loss; in SandBox it shows a pointing hand and closes itself after 3 s, unless the
// tutorial left a continuation in GameSet::gameOverCall, which then takes over.
class GameOverUI : public UI, public IGameOverScreen {
public:
    engine::Ref<engine::Text> TitleLab;
    engine::Ref<engine::Text> descLab;
    engine::Ref<engine::Image> BG;
    std::shared_ptr<engine::Sprite> red;
    std::shared_ptr<engine::Sprite> green;
    engine::Ref<engine::Transform> handNode;
    engine::Ref<engine::Transform> ReplayBtnNode;
    engine::Ref<engine::Transform> NextBtnNode;
    engine::Ref<engine::RectTransform> native;

    using UI::ShowUI;
    void ShowUI(bool greenWin) override;
    void CloseMe() override;
    void ReplayClick();
    void NextClick();

protected:
    // A result shown again during the close was hidden by it: it no longer counts as shown.
    void OnHiddenAfterReshow() override;

private:
    // Clears the match's result flag and removes the native ad.
    void Dismiss();
};

}  // namespace game
