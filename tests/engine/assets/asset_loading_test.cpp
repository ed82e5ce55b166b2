#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/asset_package.h"
#include "engine/core/log.h"
#include "tests/engine/assets/package_test_util.h"

namespace engine {
namespace {

// Stand-ins for the asset types other modules register.
struct TextAsset {
    std::string name;
    std::string text;
};
struct SpriteStub {
    size_t bytes;
};

class AssetLoading : public ::testing::Test {
protected:
    // A fatal assertion in SetUp keeps the test body from running, so the tests use package
    // without checking it again. The loaders capture this to count their runs in the fixture.
    void SetUp() override {
        package = test::OpenOrFail(test::Pack(test::SampleFiles()));
        ASSERT_TRUE(package);
        package->RegisterLoader<TextAsset>(
            AssetType::Data, [this](const std::string& name, std::span<const uint8_t> bytes) {
                ++textLoads;
                return std::make_shared<TextAsset>(TextAsset{name, {bytes.begin(), bytes.end()}});
            });
        package->RegisterLoader<SpriteStub>(
            AssetType::Sprite, [this](const std::string&, std::span<const uint8_t> bytes) {
                ++spriteLoads;
                return std::make_shared<SpriteStub>(SpriteStub{bytes.size()});
            });
    }

    std::unique_ptr<AssetPackage> package;
    int textLoads = 0;
    int spriteLoads = 0;
};

TEST_F(AssetLoading, LoadsThroughTheRegisteredLoaderOnce) {
    auto english = package->Load<TextAsset>("EN");
    ASSERT_TRUE(english);
    EXPECT_EQ(english->name, "EN");
    EXPECT_EQ(english->text, "{\"hello\": \"Hello\"}");
    auto head = package->Load<SpriteStub>("head_red");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->bytes, 4096u);

    // Equality of shared pointers means the same object: the second load must come from the cache,
    // and the counters stay at one.
    EXPECT_EQ(package->Load<TextAsset>("EN"), english);
    EXPECT_EQ(package->Load<SpriteStub>("head_red"), head);
    EXPECT_EQ(textLoads, 1);
    EXPECT_EQ(spriteLoads, 1);
}

TEST_F(AssetLoading, MissIsLoggedOnceAndCached) {
    LogCapture log;
    EXPECT_FALSE(package->Load<TextAsset>("missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no data named 'missing'"));
    // Clearing the capture separates the two misses. The second must return null without a log
    // line, so code that asks for an absent asset repeatedly does not flood the log.
    log.Clear();
    EXPECT_FALSE(package->Load<TextAsset>("missing"));
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(textLoads, 0);
}

TEST_F(AssetLoading, NameOfAnotherTypeIsAMiss) {
    LogCapture log;
    // A sprite's name through the data loader, and a template's through the sprite loader.
    EXPECT_FALSE(package->Load<TextAsset>("head_red"));
    // The name exists in the package in both cases, but under a different AssetType, so it has to
    // fail before a loader sees the bytes.
    EXPECT_FALSE(package->Load<SpriteStub>("Soldier"));
    EXPECT_TRUE(log.Contains("no data named 'head_red'"));
    EXPECT_TRUE(log.Contains("no sprite named 'Soldier'"));
    EXPECT_EQ(textLoads + spriteLoads, 0);
}

TEST_F(AssetLoading, NameLoadedAsOneTypeIsNothingAsAnother) {
    package->RegisterLoader<std::string>(
        AssetType::Data, [](const std::string&, std::span<const uint8_t> bytes) {
            return std::make_shared<std::string>(bytes.begin(), bytes.end());
        });
    // Loading as TextAsset first puts that type in the cache, and the cached entry then decides
    // what a later request for the name may get.
    ASSERT_TRUE(package->Load<TextAsset>("catalogue"));
    LogCapture log;
    EXPECT_FALSE(package->Load<std::string>("catalogue"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'catalogue' was loaded earlier as another type"));
    // The refused request must leave the cached TextAsset in place.
    EXPECT_TRUE(package->Load<TextAsset>("catalogue"));
}

TEST_F(AssetLoading, LoaderFailuresYieldNullAndALogLine) {
    package->RegisterLoader<TextAsset>(
        AssetType::Data,
        [](const std::string&, std::span<const uint8_t>) -> std::shared_ptr<TextAsset> {
            // The exception must not leave Load; its text is appended to the log line. The sprite
            // loader below fails the other way, by returning null, and gets a different message
            // because there is no reason to quote.
            throw std::runtime_error("bad JSON at line 3");
        });
    package->RegisterLoader<SpriteStub>(
        AssetType::Sprite,
        [](const std::string&, std::span<const uint8_t>) { return std::shared_ptr<SpriteStub>(); });
    LogCapture log;
    EXPECT_FALSE(package->Load<TextAsset>("catalogue"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "the data loader failed on 'catalogue': bad JSON at line 3"));
    EXPECT_FALSE(package->Load<SpriteStub>("head_red"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the sprite loader could not load 'head_red'"));
}

TEST_F(AssetLoading, UnregisteredTypeIsNullAndLogged) {
    LogCapture log;
    EXPECT_FALSE(package->Load<int>("catalogue"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no asset loader is registered"));
    // Not cached: registering the loader later makes the name loadable.
    package->RegisterLoader<int>(AssetType::Data, [](const std::string&, std::span<const uint8_t>) {
        return std::make_shared<int>(7);
    });
    auto value = package->Load<int>("catalogue");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, 7);
}

TEST_F(AssetLoading, AssetThatLoadsItselfIsCutShort) {
    // The loader holds a reference to this local, so it must not run after the test body ends.
    int depth = 0;
    package->RegisterLoader<TextAsset>(
        AssetType::Data, [this, &depth](const std::string& name, std::span<const uint8_t>) {
            ++depth;
            // The inner Load asks for the name still being loaded, so it must return null instead
            // of running this loader again. The outer call then falls back to the text "outer",
            // and depth stays at 1.
            auto inner = package->Load<TextAsset>(name);
            return inner ? inner : std::make_shared<TextAsset>(TextAsset{name, "outer"});
        });
    LogCapture log;
    auto asset = package->Load<TextAsset>("catalogue");
    EXPECT_EQ(depth, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "data 'catalogue' refers to itself while loading"));
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->text, "outer");
}

}  // namespace
}  // namespace engine
