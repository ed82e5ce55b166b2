#pragma once

#include <memory>

namespace engine {
class AssetPackage;
}

namespace game {

// Registers on the package the loaders of every asset kind the game asks for by name (templates,
// sprites, audio clips), and points the engine's name lookups (nested templates, sprite and clip
// fields of templates, animator controllers and clips) at ResourceManager and the package.
void RegisterGameAssetLoaders(const std::shared_ptr<engine::AssetPackage>& package);

}  // namespace game
