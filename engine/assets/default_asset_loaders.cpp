/*
 * Connects the engine's name lookups to one asset package. The registered loaders turn raw bytes
 * into templates, clips and sprites, and the resolvers send names met elsewhere back into the
 * package. Loading a template can therefore lead to further loads through the same package.
 * Resolvers are set on the classes themselves, so registering a second package redirects those
 * lookups to it.
 */
#include "engine/assets/default_asset_loaders.h"

#include <stdexcept>
#include <string>

#include "engine/anim/animation_library.h"
#include "engine/assets/asset_package.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {

// A loader's failure carries its reason to the package, which logs it with the asset's name.
void Fail(const std::string& error) {
    throw std::runtime_error(error);
}

template <class T>
std::shared_ptr<T> LoadFrom(const std::weak_ptr<AssetPackage>& weak, const std::string& name) {
    // The locked pointer keeps the package alive until Load returns, even if its last other owner
    // lets go meanwhile.
    std::shared_ptr<AssetPackage> package = weak.lock();
    return package ? package->Load<T>(name) : nullptr;
}

}  // namespace

void RegisterDefaultAssetLoaders(const std::shared_ptr<AssetPackage>& shared,
                                 const DefaultAssetLoaderSettings& settings) {
    AssetPackage& package = *shared;
    package.RegisterLoader<Template>(
        AssetType::Template, [](const std::string& name, std::span<const uint8_t> bytes) {
            std::string error;
            auto parsed = Template::Parse(
                name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                &error);
            // Fail throws, so the return below is reached only with a parsed template; the clip
            // and sprite loaders follow the same pattern.
            if (!parsed) Fail(error);
            return parsed;
        });
    package.RegisterLoader<AudioClip>(
        AssetType::Audio, [](const std::string& name, std::span<const uint8_t> bytes) {
            std::string error;
            auto clip = AudioClip::FromBytes(name, {bytes.begin(), bytes.end()}, &error);
            if (!clip) Fail(error);
            return clip;
        });
    package.RegisterLoader<Sprite>(
        AssetType::Sprite,
        [pixelsPerUnit = settings.spritePixelsPerUnit, pivot = settings.spritePivot](
            const std::string& name, std::span<const uint8_t> bytes) {
            // Scale and pivot are captured by value because the loader runs after this function
            // has returned, when settings, a temporary by default, may be gone.
            std::string error;
            auto sprite = Sprite::FromPngBytes(bytes, name, pixelsPerUnit, pivot, &error);
            if (!sprite) Fail(error);
            return sprite;
        });

    // Resolvers holding a shared_ptr would keep the package and its cache alive for as long as
    // they stay set.
    const std::weak_ptr<AssetPackage> weak = shared;
    Sprite::SetResolver([weak](const std::string& name) { return LoadFrom<Sprite>(weak, name); });
    AudioClip::SetResolver([weak](const std::string& name) -> std::shared_ptr<const AudioClip> {
        return LoadFrom<AudioClip>(weak, name);
    });
    // Animator controllers and clips are data assets; the library parses and keeps them itself.
    AnimationLibrary::SetResolver([weak](const std::string& name, std::string& json) {
        std::shared_ptr<AssetPackage> owner = weak.lock();
        auto bytes = owner ? owner->ReadBytes(name, AssetType::Data) : std::nullopt;
        // json is left untouched on a miss; it is written only when true is returned.
        if (!bytes) return false;
        json.assign(bytes->begin(), bytes->end());
        return true;
    });
    if (settings.scene) {
        settings.scene->SetTemplateResolver(
            [weak](const std::string& name) -> std::shared_ptr<const Template> {
                return LoadFrom<Template>(weak, name);
            });
    }
}

}  // namespace engine
