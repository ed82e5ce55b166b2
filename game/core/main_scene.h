#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace game {

// Loads the game's first scene, a built-in resource beside the catalogue. The asset package is
// opened first, so the names of sprites in the scene resolve; the rest of the start-up is the
// scene's GameManager's. False, with `error`, when the scene resource is missing or broken.
bool LoadMainScene(engine::Scene& scene, std::string* error = nullptr);

// Loads another scene of the game's asset package by name (such as the kit's demo screen): the
// package is opened as start-up opens it, and the scene comes through ResourceManager, so it and
// everything it names share the one cache. False, with `error`, when the package cannot be opened
// or holds no such scene, or the scene does not load.
bool LoadPackageScene(engine::Scene& scene, const std::string& name, std::string* error = nullptr);

}  // namespace game
