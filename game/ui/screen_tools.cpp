/*
 * Puts the null checks for managers, catalogue and scene nodes in one place for the screens.
 */
#include "game/ui/screen_tools.h"

#include "engine/core/game_object.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/ui/game_ui.h"

namespace game {

void PlayCatalogueSound(const std::string Matter::*clip) {
    GameSet& set = GameSet::instance();
    // The member pointer is applied only once the catalogue is known to exist.
    if (AudioManager* audio = set.audioManager.get(); audio && set.matter)
        audio->PlayAudio((*set.matter).*clip);
}

void SetShown(engine::Transform* node, bool shown) {
    if (node) node->gameObject()->SetActive(shown);
}

GameUI* InGameScreen() {
    GameManager* manager = GameSet::instance().gameManager.get();
    // The cast also gives null when gameUI is some other IGameScreen.
    return manager ? dynamic_cast<GameUI*>(manager->gameUI.get()) : nullptr;
}

}  // namespace game
