#include "game/ui/toast_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/core/extend_fun.h"
#include "game/ui/screen_tools.h"

namespace game {

void ToastUI::ShowUI(const std::string& data) {
    PlayCatalogueSound(&Matter::ToastAudio_Url);
    UI::ShowUI(data);
    if (engine::Text* label = msg.get()) label->SetText(data);
    // Hosted on the toast itself, so it goes with the toast.
    ExtendFun::DelayDoSecond(this, kLifetime, [this] {
        // Hidden first, so the event log closes the show it opened.
        HideUI();
        scene()->Destroy(gameObject());
    });
}

}  // namespace game
