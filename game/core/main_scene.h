#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace game {

// Loads the game's first scene (a built-in resource beside the catalogue, as the game cannot
// open its package before the scene's GameManager starts it). False, with `error`, when the
// scene resource is missing or broken.
bool LoadMainScene(engine::Scene& scene, std::string* error = nullptr);

}  // namespace game
