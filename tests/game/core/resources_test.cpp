#include "engine/assets/asset_package.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite.h"
#include "game/core/encypt.h"
#include "game/core/map.h"
#include "game/core/resource_manager.h"
#include "game_fixture.h"
#include "tools/asset_packer/asset_packer.h"

namespace game::test {
namespace {

TEST(Encypt, RepeatingKeyXorIsItsOwnInverse) {
    const engine::AssetKey key = Encypt::xorKey();
    EXPECT_EQ(key, tools::AssetPacker::BuildKey()) << "the packer's key";
    std::vector<uint8_t> empty;
    Encypt::DealData(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<uint8_t> five = {0, 0, 0, 0, 0};
    Encypt::DealData(five);
    EXPECT_EQ(five, (std::vector<uint8_t>{key[0], key[1], key[2], key[3], key[0]}));
    std::vector<uint8_t> text(1000);
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> original = text;
    Encypt::DealData(text);
    EXPECT_NE(text, original);
    Encypt::DealData(text);
    EXPECT_EQ(text, original);
}

struct CountedSprite {
    size_t bytes = 0;
};

using ResourcesTest = GameFixture;

TEST_F(ResourcesTest, LoadResReadsEachNameOnceAndCachesMisses) {
    StartGame();
    ASSERT_TRUE(Set().assetPackage);
    int loads = 0;
    Set().assetPackage->RegisterLoader<CountedSprite>(
        engine::AssetType::Sprite, [&loads](const std::string&, std::span<const uint8_t> bytes) {
            ++loads;
            return std::make_shared<CountedSprite>(CountedSprite{bytes.size()});
        });
    ResourceManager* resources = ResourceManager::Instance();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources, ResourceManager::Instance());

    auto icon = resources->LoadRes<CountedSprite>("Icon_Knife");
    ASSERT_TRUE(icon);
    EXPECT_GT(icon->bytes, 0u);
    EXPECT_EQ(resources->LoadRes<CountedSprite>("Icon_Knife"), icon);
    EXPECT_EQ(loads, 1) << "one package read per name";

    engine::LogCapture log;
    EXPECT_FALSE(resources->LoadRes<CountedSprite>("No_Such_Sprite"));
    const size_t firstMissMessages = log.Records().size();
    EXPECT_GT(firstMissMessages, 0u) << "the package reports the miss";
    EXPECT_FALSE(resources->LoadRes<CountedSprite>("No_Such_Sprite"));
    EXPECT_EQ(log.Records().size(), firstMissMessages) << "the miss is cached: no second read";
    const engine::AssetCache::Slot* miss = Set().assetPackage->Cache().Find("No_Such_Sprite");
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->asset, nullptr);

    // Keyed by name alone: a name loaded as one type is nothing as another.
    EXPECT_FALSE(resources->LoadRes<engine::Template>("Icon_Knife"));
    EXPECT_EQ(resources->LoadRes<CountedSprite>("Icon_Knife"), icon);
    EXPECT_EQ(loads, 1);

    auto scene = resources->LoadRes<engine::Template>("Scene_Main");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->isScene());
    EXPECT_EQ(resources->LoadRes<engine::Template>("Scene_Main"), scene);
}

// ResourceManager and the engine's name lookups (sprite and clip fields, nested templates) read
// through the package's one cache: the same object whoever asks first, one read per name, and a
// name loaded as one type is nothing as another on either path.
TEST_F(ResourcesTest, LoadResAndTheEnginesLookupsShareOneCache) {
    StartGame();
    ResourceManager* resources = ResourceManager::Instance();
    ASSERT_NE(resources, nullptr);
    const engine::AssetCache& cache = Set().assetPackage->Cache();

    // Each name asked one way first...
    ASSERT_FALSE(Set().matter->allMap.empty());
    const std::string mapName = Set().matter->allMap.front().Map_Url;
    auto knife = engine::Sprite::Resolve("Icon_Knife");
    auto click = resources->LoadRes<engine::AudioClip>("Sfx_Button");
    auto map = runtime->scene().templateResolver()(mapName);
    ASSERT_TRUE(knife && click && map);
    const size_t loaded = cache.Size();
    // ...and the other way after.
    EXPECT_EQ(resources->LoadRes<engine::Sprite>("Icon_Knife"), knife);
    EXPECT_EQ(engine::AudioClip::Find("Sfx_Button"), click);
    EXPECT_EQ(resources->LoadRes<engine::Template>(mapName), map);
    EXPECT_EQ(cache.Size(), loaded) << "one entry per name, whoever asked first";

    engine::LogCapture log;
    EXPECT_FALSE(resources->LoadRes<engine::AudioClip>("Icon_Knife"));
    EXPECT_FALSE(engine::Sprite::Resolve(mapName));
    EXPECT_FALSE(runtime->scene().templateResolver()("Sfx_Button"));
    EXPECT_EQ(cache.Size(), loaded);
}

TEST_F(ResourcesTest, LoadResBeforeThePackageOpensIsAnError) {
    runtime->scene().MakeCurrent();
    ASSERT_FALSE(Set().assetPackage);
    ResourceManager* resources = ResourceManager::Instance();
    ASSERT_NE(resources, nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(resources->LoadRes<engine::Template>("Scene_Main"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "'Scene_Main' requested before the asset package was opened"));
    // Nothing was kept: once the package is open the name loads.
    ASSERT_TRUE(Set().OpenPackage());
    EXPECT_TRUE(resources->LoadRes<engine::Template>("Scene_Main"));
}

TEST_F(ResourcesTest, SpritesLoadAtTheContentScaleAndResolveForTemplates) {
    StartGame();
    auto thigh = ResourceManager::Instance()->LoadRes<engine::Sprite>("Limb_Player_Thigh");
    ASSERT_TRUE(thigh);
    EXPECT_FLOAT_EQ(thigh->pixelsPerUnit(), GameConst::kSpritePixelsPerUnit);
    EXPECT_NEAR(thigh->size().x, 0.13f, 0.01f);
    EXPECT_NEAR(thigh->size().y, 0.45f, 0.01f);
    EXPECT_EQ(engine::Sprite::Resolve("Limb_Player_Thigh"), thigh)
        << "templates get the cached one";
}

TEST_F(ResourcesTest, EveryMapHasItsMarkersAndGroundThatHoldsABody) {
    StartGame();
    for (const MapConfig& config : Set().matter->allMap) {
        SCOPED_TRACE(config.ID);
        auto tpl = ResourceManager::Instance()->LoadRes<engine::Template>(config.Map_Url);
        ASSERT_TRUE(tpl);
        engine::Ref<engine::GameObject> built =
            runtime->scene().Instantiate(*tpl, Set().gameManager->mapNode.get());
        ASSERT_TRUE(built);
        Map* map = built->GetComponent<Map>();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->left && map->right && map->top && map->bottom && map->touchCenter);
        EXPECT_LT(map->left->position().x, map->touchCenter->position().x);
        EXPECT_GT(map->right->position().x, map->touchCenter->position().x);

        // A box dropped over the centre comes to rest on the ground's top (y = 0).
        engine::GameObject* box = runtime->scene().CreateGameObject("box");
        box->transform()->SetPosition({0, 3, 0});
        box->AddComponent<engine::Rigidbody2D>();
        box->AddComponent<engine::BoxCollider2D>();
        runtime->RunSeconds(3.0f, 0.02f);
        EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
        runtime->scene().DestroyImmediate(box);
        runtime->scene().DestroyImmediate(built.get());
    }
}

TEST_F(ResourcesTest, MusicIsNotLoadedWhileSoundIsOff) {
    UserData quiet;
    quiet.setData.audioOn = false;
    quiet.isFirstPlay = false;
    ASSERT_TRUE(store->SetObject(GameConst::kUserDataKey, quiet.ToJson()));
    StartGame();
    Deliver();  // the kit's init result asks for the music
    Set().gameManager->SetBGMState();
    EXPECT_EQ(Set().assetPackage->Cache().Find(Set().matter->BGM_Url), nullptr);
    EXPECT_FALSE(Set().gameManager->BGM->isPlaying());
}

}  // namespace
}  // namespace game::test
