/*
 * Runs RegisterDefaultAssetLoaders on a small package of real and deliberately broken content. The
 * call gives the package loaders for sprites, sounds and templates, and points the engine-wide
 * lookups and the chosen scene's template resolver at it. Tests load assets directly, through
 * instantiated templates and through those lookups, and compare pointers to see that all of them
 * share one cache. Because the lookups are global, the fixture resets them after each test.
 */
#include "engine/assets/default_asset_loaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/anim/anim_components.h"
#include "engine/anim/animation_library.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/asset_package.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_components.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "engine/render/register_render_components.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/assets/package_test_util.h"

namespace engine {
namespace {

using test::Bytes;

std::vector<uint8_t> SourceFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(BRAWLSAND_SOURCE_DIR) / relative, std::ios::binary);
    // The extra parentheses around the first iterator matter: without them C++ reads this line as
    // a function declaration, and no bytes are read. A file that cannot be opened yields an empty
    // vector, which the check below reports with its path.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    EXPECT_FALSE(bytes.empty()) << relative;
    return bytes;
}

// A package of the shipped content's kinds: a real sprite and sound, templates that name them and
// nest one another, an animator controller and its clip, and assets that cannot load.
std::vector<tools::PackFile> ContentFiles() {
    return {
        {"sprites/icons/Icon_Axe.png", SourceFile("assets/sprites/icons/Icon_Axe.png")},
        {"sounds/effects/Sfx_Button.wav", SourceFile("assets/sounds/effects/Sfx_Button.wav")},
        {"templates/Holder.json", Bytes(R"({"name": "Holder", "components": [
            {"type": "SpriteRenderer", "sprite": "Icon_Axe"},
            {"type": "AudioSource", "clip": "Sfx_Button", "playOnAwake": false}],
            "children": [{"template": "Part", "name": "Left"}]})")},
        {"templates/Part.json", Bytes(R"({"name": "Part", "children": [{"name": "Tip"}]})")},
        {"templates/Broken.json", Bytes(R"({"name": "Broken", "components": [)")},
        {"anim/Wave.json", Bytes(R"({"length": 1.0, "loop": true, "curves": []})")},
        {"anim/Waver.json", Bytes(R"({"parameters": [], "layers": [{"name": "Base", "weight": 1,
            "defaultState": "Idle", "states": [{"name": "Idle", "clip": "Wave", "loop": true,
            "transitions": []}]}]})")},
        {"sprites/Garbled.png", test::RandomBytes(300, 5)},
    };
}

class DefaultAssetLoaders : public ::testing::Test {
protected:
    // Component types are registered first because the templates refer to them by name, as in
    // "SpriteRenderer". The library is cleared so that a document cached by an earlier test cannot
    // answer for this package.
    void SetUp() override {
        RegisterRenderComponents();
        RegisterAudioComponents();
        RegisterAnimComponents();
        AnimationLibrary::Clear();
        package = test::OpenOrFail(test::Pack(ContentFiles()));
        ASSERT_TRUE(package);
        // Both values are chosen so the sprite test can recognise them on a loaded sprite.
        settings.spritePixelsPerUnit = 200.0f;
        settings.spritePivot = {0.5f, 0.0f};
        settings.scene = &runtime.scene();
        RegisterDefaultAssetLoaders(package, settings);
    }
    // The resolvers outlive the fixture, so leaving them set would let one test's package affect
    // the next.
    void TearDown() override {
        Sprite::SetResolver(nullptr);
        AudioClip::SetResolver(nullptr);
        AnimationLibrary::Clear();
    }

    // Members are destroyed in reverse order, so the fixture gives up its package before the
    // runtime whose scene the settings point to.
    Runtime runtime;
    DefaultAssetLoaderSettings settings;
    std::shared_ptr<AssetPackage> package;
};

TEST_F(DefaultAssetLoaders, EachKindLoadsWithTheCallersSettings) {
    auto sprite = package->Load<Sprite>("Icon_Axe");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "Icon_Axe");
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 200.0f);
    EXPECT_FLOAT_EQ(sprite->pivot().y, 0.0f);
    // World size is pixels divided by pixels per unit: a rect 100 pixels wide would measure 0.5
    // units.
    EXPECT_FLOAT_EQ(sprite->size().x, sprite->rect().width / 200.0f);

    auto clip = package->Load<AudioClip>("Sfx_Button");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Sfx_Button");
    EXPECT_GT(clip->length(), 0.0f);

    auto holder = package->Load<Template>("Holder");
    ASSERT_TRUE(holder);
    EXPECT_FALSE(holder->isScene());
}

// A template's sprite, clip and nested template come from the same cache as direct loads: one
// object per name, read from the package once.
TEST_F(DefaultAssetLoaders, TemplatesNameAssetsThroughThePackagesCache) {
    auto holder = package->Load<Template>("Holder");
    ASSERT_TRUE(holder);
    std::string error;
    // Building the object is what needs the sprite, clip and nested template by name, so the cache
    // is counted after this call.
    Ref<GameObject> built = runtime.scene().Instantiate(*holder, nullptr, &error);
    ASSERT_TRUE(built) << error;
    const size_t loaded = package->Cache().Size();
    EXPECT_EQ(loaded, 4u) << "Holder, Icon_Axe, Sfx_Button and Part";

    auto* renderer = built->GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Pointer equality is the point here: a second copy with the same pixels would fail.
    EXPECT_EQ(renderer->sprite, package->Load<Sprite>("Icon_Axe"));
    auto* source = built->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, package->Load<AudioClip>("Sfx_Button"));
    // Holder places the template Part under the name Left, and Tip is written in Part.json alone.
    // Finding Left/Tip therefore shows that the nested template was resolved and its name
    // overridden.
    ASSERT_NE(built->transform()->Find("Left/Tip"), nullptr) << "the nested template";
    EXPECT_EQ(runtime.scene().templateResolver()("Part"), package->Load<Template>("Part"));
    EXPECT_EQ(Sprite::Resolve("Icon_Axe"), renderer->sprite);
    // The direct loads and lookups above must have been answered from the cache, leaving its size
    // unchanged.
    EXPECT_EQ(package->Cache().Size(), loaded) << "nothing was read twice";
}

TEST_F(DefaultAssetLoaders, AnimatorDocumentsComeFromDataAssets) {
    // Controllers and clips are not loaded through package->Load here; the library finds their
    // JSON by name among the Data assets.
    std::string error;
    auto controller = AnimationLibrary::LoadController("Waver", &error);
    ASSERT_TRUE(controller) << error;
    auto clip = AnimationLibrary::LoadClip("Wave", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FALSE(AnimationLibrary::LoadClip("Icon_Axe", &error)) << "a sprite is no document";
    EXPECT_FALSE(AnimationLibrary::LoadClip("NoSuchClip", &error));
}

TEST_F(DefaultAssetLoaders, AssetsThatCannotLoadAreNullWithTheirReason) {
    LogCapture log;
    // Packing accepted both files, since it does not look at their content, so the damage surfaces
    // at load time. Broken is JSON cut off in the middle, and Garbled is random bytes with a .png
    // extension.
    EXPECT_FALSE(package->Load<Template>("Broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the template loader failed on 'Broken'"));
    EXPECT_FALSE(package->Load<Sprite>("Garbled"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the sprite loader failed on 'Garbled'"));
    // Lookups of absent names return null through the resolvers as well.
    EXPECT_FALSE(Sprite::Resolve("NoSuchSprite"));
    EXPECT_FALSE(AudioClip::Find("NoSuchClip"));
    EXPECT_FALSE(runtime.scene().templateResolver()("NoSuchTemplate"));
}

// The lookups do not keep the package alive: once it is gone they find nothing.
TEST_F(DefaultAssetLoaders, LookupsFindNothingOnceThePackageIsGone) {
    const auto resolver = runtime.scene().templateResolver();
    // Proves that the resolver works now, so that the null result further down can be put down to
    // the package being gone.
    ASSERT_TRUE(resolver("Part"));
    std::weak_ptr<AssetPackage> weak = package;
    package.reset();
    // A lookup or loader that held a shared_ptr to the package would keep it alive and fail here.
    EXPECT_TRUE(weak.expired());
    LogCapture log;
    EXPECT_FALSE(resolver("Part"));
    EXPECT_FALSE(Sprite::Resolve("Icon_Axe"));
    EXPECT_FALSE(AudioClip::Find("Sfx_Button"));
    std::string error;
    EXPECT_FALSE(AnimationLibrary::LoadClip("Wave", &error));
}

// Without a scene in the settings, no scene's template lookup changes.
TEST_F(DefaultAssetLoaders, SceneLookupIsSetOnlyForTheGivenScene) {
    Runtime other;
    // A recognisable resolver: if registration replaced it, "Part" would be found in this scene.
    other.scene().SetTemplateResolver(
        [](const std::string&) -> std::shared_ptr<const Template> { return nullptr; });
    std::shared_ptr<AssetPackage> second = test::OpenOrFail(test::Pack(ContentFiles()));
    ASSERT_TRUE(second);
    DefaultAssetLoaderSettings noScene;
    RegisterDefaultAssetLoaders(second, noScene);
    // Registering the second package without a scene must leave this scene on the first one.
    EXPECT_EQ(runtime.scene().templateResolver()("Part"), package->Load<Template>("Part"));
    EXPECT_FALSE(other.scene().templateResolver()("Part"));
    // The engine-wide lookups now read the second package.
    EXPECT_EQ(Sprite::Resolve("Icon_Axe"), second->Load<Sprite>("Icon_Axe"));
    // Both packages were made from the same files, but each caches its own objects, so the
    // pointers differ and show which package answered.
    EXPECT_NE(Sprite::Resolve("Icon_Axe"), package->Load<Sprite>("Icon_Axe"));
}

}  // namespace
}  // namespace engine
