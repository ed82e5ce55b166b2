#pragma once

#include <memory>

#include "engine/core/vector2.h"

namespace engine {

class AssetPackage;
class Scene;

// What the caller decides about the default loaders.
struct DefaultAssetLoaderSettings {
    // Texture pixels per world unit and pivot of every sprite (the content's drawing scale).
    float spritePixelsPerUnit = 100.0f;
    Vector2 spritePivot = {0.5f, 0.5f};
    // The scene whose nested template names resolve through the package; null leaves every
    // scene's resolver as it is.
    Scene* scene = nullptr;
};

// Registers on the package the loaders of the asset kinds the engine owns (templates, sprites,
// audio clips), and points the engine's name lookups at it: sprite and clip fields of templates,
// animator controllers and clips (data assets), and nested templates of settings.scene. Every
// lookup goes through the package's cache, so a name is read once whoever asks first. The lookups
// hold the package weakly: once it is gone they find nothing.
void RegisterDefaultAssetLoaders(const std::shared_ptr<AssetPackage>& package,
                                 const DefaultAssetLoaderSettings& settings = {});

}  // namespace engine
