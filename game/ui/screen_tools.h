#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/core/matter.h"

namespace game {

class GameUI;

// The small steps every screen and widget takes, in one place so that they behave alike.

// Plays the catalogue's sound named by `clip` (a member of Matter); silent without an audio
// manager or a catalogue.
void PlayCatalogueSound(const std::string Matter::*clip);

// Shows or hides a scene node; a node the scene does not bind is left alone.
void SetShown(engine::Transform* node, bool shown);
inline void SetShown(const engine::Ref<engine::Transform>& node, bool shown) {
    SetShown(node.get(), shown);
}

// The scene's in-game screen (GameManager.gameUI), or null.
GameUI* InGameScreen();

}  // namespace game
