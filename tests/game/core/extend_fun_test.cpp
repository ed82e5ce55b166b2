/*
 * Exercises the ExtendFun helpers in a bare runtime: delayed actions, cloning, reparenting and
 * get-or-add of a component. The delay tests hand over actions made by Note, which append a tag
 * and the current frame number to a shared list, then step frames and read from that list what
 * ran, in which order and when. The object tests build small hierarchies and compare placement
 * before and after the call.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/type_builder.h"
#include "game/core/extend_fun.h"

using namespace game;
using engine::Runtime;

namespace {

class Host : public engine::Component {};

// Carries a value by which a clone can be told to have kept its component's data. It is registered
// with that field in SetUp, before any object gets one.
class Marker : public engine::Component {
public:
    int value = 0;
};

class ExtendFunTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterComponent<Marker>("Marker").Field("value", &Marker::value);
        host = runtime.scene().CreateGameObject("host")->AddComponent<Host>();
    }
    // Frame number (scene frame count) at which each action ran.
    std::function<void()> Note(int tag) {
        // The frame number is read when the action runs, not when Note is called. The action holds
        // a pointer to the fixture, so it must not outlive the test.
        return [this, tag] { ran.push_back({tag, engine::Time::frameCount()}); };
    }

    Runtime runtime;
    // Owned by the runtime's scene; this is only a pointer to it.
    Host* host = nullptr;
    std::vector<std::pair<int, int64_t>> ran;
};

TEST_F(ExtendFunTest, FrameDelays) {
    runtime.RunFrames(1);
    const int64_t start = engine::Time::frameCount();
    ExtendFun::DelayDoFrame(host, 0, Note(0));
    ASSERT_EQ(ran.size(), 1u) << "0 frames runs inside the call";
    ExtendFun::DelayDoFrame(host, -3, Note(1));
    ASSERT_EQ(ran.size(), 2u) << "a negative delay runs at once too";
    ExtendFun::DelayDoFrame(host, 2, Note(2));
    // Asked for last but due first: tag 3 lands in ran[2] at start + 1 and tag 2 in ran[3] at
    // start + 2, so order follows the due frame and not the order of the calls.
    ExtendFun::DelayDoFrame(host, 1, Note(3));
    EXPECT_EQ(ran.size(), 2u);
    runtime.RunFrames(3);
    ASSERT_EQ(ran.size(), 4u);
    EXPECT_EQ(ran[2], std::make_pair(3, start + 1));
    EXPECT_EQ(ran[3], std::make_pair(2, start + 2));
}

TEST_F(ExtendFunTest, SecondDelaysRunOnALaterFrameInScaledTime) {
    runtime.RunFrames(1, 0.1f);
    const int64_t start = engine::Time::frameCount();
    ExtendFun::DelayDoSecond(host, 0, Note(0));
    ExtendFun::DelayDoSecond(host, 0.25f, Note(1));
    EXPECT_TRUE(ran.empty()) << "0 s never runs inside the call";
    runtime.RunFrames(1, 0.1f);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0], std::make_pair(0, start + 1));
    // With 0.1 s frames the waited time is 0.1, 0.2 and then 0.3 s, so the 0.25 s action first
    // becomes due on the third frame, start + 3.
    runtime.RunFrames(1, 0.1f);
    EXPECT_EQ(ran.size(), 1u) << "0.2 s of 0.25 s";
    runtime.RunFrames(1, 0.1f);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[1], std::make_pair(1, start + 3));
    // Two different delays were used above. The check is a lower bound, so waits cached by other
    // tests in the same process do not upset it.
    EXPECT_EQ(ExtendFun::CachedWaitCount() >= 2, true);
}

TEST_F(ExtendFunTest, TimeScaleZeroFreezesSecondsButNotFrames) {
    runtime.RunFrames(1, 0.1f);
    ExtendFun::DelayDoSecond(host, 0.2f, Note(0));
    ExtendFun::DelayDoFrame(host, 3, Note(1));
    // Both actions are already pending when time stops, so this tests waits in progress and not
    // only new ones.
    engine::Time::SetTimeScale(0);
    runtime.RunFrames(30, 0.1f);
    ASSERT_EQ(ran.size(), 1u) << "frames keep counting at time scale 0";
    EXPECT_EQ(ran[0].first, 1);
    engine::Time::SetTimeScale(1);
    // Three frames give 0.3 s of scaled time, enough for the 0.2 s wait that had stood still for
    // 30 frames.
    runtime.RunFrames(3, 0.1f);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[1].first, 0);
}

// Covers three ways to lose a host: its own object goes inactive, its object is destroyed, and an
// ancestor goes inactive. Both kinds of delay are pending on the first host, so neither may
// survive.
TEST_F(ExtendFunTest, ActionsDieWithTheirHost) {
    runtime.RunFrames(1);
    Host* other = runtime.scene().CreateGameObject("other")->AddComponent<Host>();
    engine::GameObject* parent = runtime.scene().CreateGameObject("parent");
    Host* child =
        runtime.scene().CreateGameObject("child", parent->transform())->AddComponent<Host>();
    ExtendFun::DelayDoSecond(host, 0.1f, Note(0));
    ExtendFun::DelayDoFrame(host, 2, Note(1));
    ExtendFun::DelayDoSecond(other, 0.1f, Note(2));
    ExtendFun::DelayDoFrame(child, 2, Note(3));
    host->gameObject()->SetActive(false);
    runtime.scene().Destroy(other->gameObject());
    parent->SetActive(false);  // the ancestor goes inactive
    runtime.RunFrames(30);
    EXPECT_TRUE(ran.empty());
    host->gameObject()->SetActive(true);
    runtime.RunFrames(30);
    EXPECT_TRUE(ran.empty()) << "dropped actions do not come back on reactivation";

    // Stopping every routine of a host cancels its pending actions; a new one still runs.
    ExtendFun::DelayDoFrame(host, 1, Note(4));
    host->StopAllRoutines();
    ExtendFun::DelayDoFrame(host, 1, Note(5));
    runtime.RunFrames(2);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].first, 5);
}

TEST_F(ExtendFunTest, CloneKeepsPlacementParentAndScale) {
    engine::GameObject* parent = runtime.scene().CreateGameObject("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    engine::GameObject* item = runtime.scene().CreateGameObject("item", parent->transform());
    // Under a parent at x = 10 with scale 2 this local position is (12, 4, 0) in the world. A
    // clone that lost its parent or applied the parent's scale twice would miss either the
    // position or the local scale compared below.
    item->transform()->SetLocalPosition({1, 2, 0});
    item->transform()->SetLocalEulerAngles({0, 0, 30});
    item->transform()->SetLocalScale({0.5f, 3, 1});
    item->AddComponent<Marker>()->value = 9;

    Marker* copy = ExtendFun::Clone<Marker>(item);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->gameObject(), item);
    EXPECT_EQ(copy->value, 9);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_NEAR((copy->transform()->position() - item->transform()->position()).Magnitude(), 0,
                1e-5f);
    EXPECT_NEAR(copy->transform()->eulerAngles().z, 30, 1e-3f);
    EXPECT_NEAR((copy->transform()->localScale() - engine::Vector3(0.5f, 3, 1)).Magnitude(), 0,
                1e-6f);
    EXPECT_EQ(ExtendFun::Clone(nullptr), nullptr);
    EXPECT_EQ(ExtendFun::Clone<Host>(item), nullptr) << "a clone without the component";
}

TEST_F(ExtendFunTest, SetParentKeepsWorldPlacementOrResetsIt) {
    engine::GameObject* holder = runtime.scene().CreateGameObject("holder");
    holder->transform()->SetPosition({5, 5, 0});
    holder->transform()->SetLocalScale({2, 2, 2});
    engine::GameObject* a = runtime.scene().CreateGameObject("a");
    a->transform()->SetPosition({1, 1, 0});
    // With false the world position stays: under a holder at (5, 5, 0) with scale 2, the local
    // position has to become (-2, -2, 0) for the object to remain at (1, 1, 0).
    ExtendFun::SetParent(a->transform(), holder->transform(), false);
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    EXPECT_NEAR((a->transform()->position() - engine::Vector3(1, 1, 0)).Magnitude(), 0, 1e-5f);

    engine::GameObject* b = runtime.scene().CreateGameObject("b");
    b->transform()->SetPosition({1, 1, 0});
    b->transform()->SetEulerAngles({0, 0, 45});
    b->transform()->SetLocalScale({3, 3, 3});
    // With true the local placement is reset, so the object lands on the holder's own position,
    // with no local rotation and a local scale of 1.
    ExtendFun::SetParent(b->transform(), holder->transform(), true);
    EXPECT_NEAR((b->transform()->position() - engine::Vector3(5, 5, 0)).Magnitude(), 0, 1e-5f);
    EXPECT_NEAR(b->transform()->localEulerAngles().z, 0, 1e-4f);
    EXPECT_NEAR((b->transform()->localScale() - engine::Vector3(1, 1, 1)).Magnitude(), 0, 1e-6f);
}

TEST_F(ExtendFunTest, GetOrAddComponent) {
    engine::GameObject* go = runtime.scene().CreateGameObject("go");
    Marker* added = ExtendFun::Get2AddCompont<Marker>(go);
    ASSERT_NE(added, nullptr);
    // The second call has to find the first component. The count below also shows that no
    // duplicate was added beside it.
    EXPECT_EQ(ExtendFun::Get2AddCompont<Marker>(go), added);
    std::vector<Marker*> all;
    go->GetComponents(all);
    EXPECT_EQ(all.size(), 1u);
}

}  // namespace
