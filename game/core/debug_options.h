#pragma once

namespace engine {
class DebugPanel;
}

namespace game {

// The game's options on the runtime debug panel, for testers on a device: three switches and one
// action over state that lives elsewhere (it keeps none of its own).
//   BGM            the background music plays; on starts it, off stops it (the sound setting is
//                  neither read nor changed)
//   HideUI         the screen layer (GameManager.CG) is transparent; off shows it again
//   NOAD           the publisher kit's all-ads-off flag
//   UnlockAllLevel opens every level: passLevelIndex = the number of levels, saved
// A missing music source, screen layer or kit reads false and writes nothing, with a warning.
class DebugOptions {
public:
    static constexpr const char* kContainerName = "DebugOptions";

    // Adds (or replaces) the game's container on `panel`.
    static void Register(engine::DebugPanel& panel);
};

}  // namespace game
