#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "engine/core/type_builder.h"
#include "game/core/d_mono_singleton.h"
#include "game/core/o_mono_singleton.h"
#include "game/core/s_mono_singleton.h"

using namespace game;

namespace {

class Loader : public D_MonoSingleton<Loader> {
public:
    static inline int initialized = 0;
    static inline int disposed = 0;
    void Initialize() override { ++initialized; }
    void Dispose() override { ++disposed; }
};

class SceneOnly : public S_MonoSingleton<SceneOnly> {
public:
    static inline int initialized = 0;
    void Initialize() override { ++initialized; }
};

class Persistent : public O_MonoSingleton<Persistent> {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterComponent<Loader>("Loader");
        engine::RegisterComponent<SceneOnly>("SceneOnly");
        engine::RegisterComponent<Persistent>("Persistent");
        Loader::initialized = Loader::disposed = SceneOnly::initialized = 0;
    }
    engine::Runtime runtime;
};

TEST_F(SingletonTest, DMonoMakesOnePersistentInstanceOnFirstUse) {
    const size_t before = runtime.scene().ObjectCount();
    Loader* first = Loader::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Loader::initialized, 1) << "Initialize runs before Instance returns";
    EXPECT_EQ(Loader::Instance(), first);
    EXPECT_EQ(runtime.scene().ObjectCount(), before + 1);
    EXPECT_EQ(first->gameObject()->name(), "Singleton_Loader");
    EXPECT_EQ(first->transform()->localScale(), engine::Vector3(1, 1, 1));

    // It survives a scene load.
    std::string error;
    auto scene =
        engine::Template::Parse("next", R"({"scene": "next", "roots": [{"name": "x"}]})", &error);
    ASSERT_TRUE(scene) << error;
    runtime.scene().LoadScene(scene);
    runtime.RunFrames(1);
    EXPECT_EQ(Loader::Instance(), first);

    // Destroyed: Dispose runs, and the next access makes a new one.
    runtime.scene().Destroy(first->gameObject());
    runtime.RunFrames(1);
    EXPECT_EQ(Loader::disposed, 1);
    Loader* second = Loader::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Loader::initialized, 2);
}

TEST_F(SingletonTest, SMonoKeepsTheFirstAndRemovesLaterOnes) {
    SceneOnly* first = runtime.scene().CreateGameObject("a")->AddComponent<SceneOnly>();
    engine::GameObject* secondObject = runtime.scene().CreateGameObject("b");
    engine::Ref<engine::GameObject> secondRef(secondObject);
    secondObject->AddComponent<SceneOnly>();
    EXPECT_EQ(SceneOnly::Instance(), first);
    EXPECT_EQ(SceneOnly::initialized, 1);
    runtime.RunFrames(1);
    EXPECT_FALSE(secondRef) << "the later instance's object is gone at the end of the frame";
    EXPECT_EQ(SceneOnly::Instance(), first);

    runtime.scene().Destroy(first->gameObject());
    runtime.RunFrames(1);
    EXPECT_EQ(SceneOnly::Instance(), nullptr);
    SceneOnly* next = runtime.scene().CreateGameObject("c")->AddComponent<SceneOnly>();
    EXPECT_EQ(SceneOnly::Instance(), next);
}

TEST_F(SingletonTest, OMonoSurvivesASceneChangeWhileSMonoDoesNot) {
    Persistent* kept = runtime.scene().CreateGameObject("kept")->AddComponent<Persistent>();
    runtime.scene().CreateGameObject("scoped")->AddComponent<SceneOnly>();
    std::string error;
    auto scene = engine::Template::Parse("next", R"({"scene": "next", "roots": []})", &error);
    ASSERT_TRUE(scene) << error;
    runtime.scene().LoadScene(scene);
    runtime.RunFrames(1);
    EXPECT_EQ(Persistent::Instance(), kept);
    ASSERT_NE(Persistent::Instance(), nullptr);
    EXPECT_TRUE(Persistent::Instance()->IsAlive());
    EXPECT_EQ(SceneOnly::Instance(), nullptr);
}

}  // namespace
