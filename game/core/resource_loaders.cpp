/*
 * Teaches the asset package to turn raw bytes into templates, audio clips and sprites, and teaches
 * the engine to find such assets by name. Name lookups for these three go through ResourceManager,
 * while animation data is read straight from the package. The manager is looked up at each
 * request, not captured, so a lookup made while there is none gives null.
 */
#include "game/core/resource_loaders.h"

#include <stdexcept>

#include "engine/anim/animation_library.h"
#include "engine/assets/asset_package.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/render/sprite.h"
#include "game/core/game_const.h"
#include "game/core/resource_manager.h"

namespace game {

void RegisterGameAssetLoaders(const std::shared_ptr<engine::AssetPackage>& shared) {
    engine::AssetPackage& package = *shared;
    package.RegisterLoader<engine::Template>(
        engine::AssetType::Template, [](const std::string& name, std::span<const uint8_t> bytes) {
            std::string error;
            auto parsed = engine::Template::Parse(
                name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                &error);
            // A loader reports failure by throwing, with the parser's message; the two loaders
            // below do the same.
            if (!parsed) throw std::runtime_error(error);
            return parsed;
        });
    package.RegisterLoader<engine::AudioClip>(
        engine::AssetType::Audio, [](const std::string& name, std::span<const uint8_t> bytes) {
            std::string error;
            // The span is only a view, so the bytes are copied into a container for the clip.
            auto clip = engine::AudioClip::FromBytes(name, {bytes.begin(), bytes.end()}, &error);
            if (!clip) throw std::runtime_error(error);
            return clip;
        });
    package.RegisterLoader<engine::Sprite>(
        engine::AssetType::Sprite, [](const std::string& name, std::span<const uint8_t> bytes) {
            std::string error;
            auto sprite = engine::Sprite::FromPngBytes(bytes, name, GameConst::kSpritePixelsPerUnit,
                                                       {0.5f, 0.5f}, &error);
            if (!sprite) throw std::runtime_error(error);
            return sprite;
        });
    engine::Sprite::SetResolver([](const std::string& name) {
        ResourceManager* resources = ResourceManager::Instance();
        return resources ? resources->LoadRes<engine::Sprite>(name) : nullptr;
    });
    engine::AudioClip::SetResolver([](const std::string& name) {
        ResourceManager* resources = ResourceManager::Instance();
        return resources ? resources->LoadRes<engine::AudioClip>(name) : nullptr;
    });
    // Animator controllers and clips are data assets of the package.
    engine::AnimationLibrary::SetResolver([weak = std::weak_ptr<engine::AssetPackage>(shared)](
                                              const std::string& name, std::string& json) {
        // The resolver holds the package weakly and so does not prolong its life. After the
        // package is gone, or when it yields no bytes, the result is false and json is left
        // untouched.
        auto package = weak.lock();
        auto bytes = package ? package->ReadBytes(name, engine::AssetType::Data) : std::nullopt;
        if (!bytes) return false;
        json.assign(bytes->begin(), bytes->end());
        return true;
    });
    // Only the scene current at this moment gets the resolver, so a scene must be made current
    // before this runs; with no current scene the step is skipped.
    if (engine::Scene* scene = engine::Scene::Current()) {
        scene->SetTemplateResolver(
            [](const std::string& name) -> std::shared_ptr<const engine::Template> {
                ResourceManager* resources = ResourceManager::Instance();
                return resources ? resources->LoadRes<engine::Template>(name) : nullptr;
            });
    }
}

}  // namespace game
