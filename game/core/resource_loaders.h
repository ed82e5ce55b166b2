#pragma once

namespace engine {
class AssetPackage;
}

namespace game {

// Registers on the package the loaders of every asset kind the game asks for by name (templates,
// audio clips), and points the engine's name lookups (nested templates, clip fields of templates,
// animator controllers and clips) at ResourceManager and the package. The package must outlive
// the lookups: the registry keeps it for the process.
void RegisterGameAssetLoaders(engine::AssetPackage& package);

}  // namespace game
