/*
 * Runs the kit against a simulated ad service inside an engine runtime and checks what the game
 * gets to see: the time scale, the ad overlay, the ad callbacks and an object's visibility.
 * Requests go from Kit() to the service, whose answers come from its own thread and wait in a
 * queue until a frame runs them. The tests therefore let the service go idle first and run a frame
 * second, except where the delivery frame itself is under test. Listeners and service settings are
 * put in place before the step that depends on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "kit_fixture.h"
#include "publisher/android_ad_callbacks.h"
#include "publisher/mvz_android_cn_hide.h"
#include "publisher/sim/sim_ad_overlay.h"

namespace publisher::testing {
namespace {

class KitSceneTest : public KitFixture {
protected:
    // Runs frames of 1/60 s until `done` holds, at most `limit` of them.
    template <class F>
    int RunUntil(F done, int limit = 600) {
        // The condition is tested before each frame, so 0 means that it held already. It is not
        // tested after the last one: a condition first met by frame number `limit` still gives -1.
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return frame;
            // Lets the service finish its work first, so that its answers are queued by the time
            // the frame below delivers them.
            service->WaitIdle();
            runtime->RunFrames(1);
        }
        return -1;
    }
};

TEST_F(KitSceneTest, WindowFocusLossPausesTheGameAndRegainingItResumes) {
    // The game's start-up rule: no focus, no game time.
    Kit().SetGameFocusListener([](bool focused) { engine::Time::SetTimeScale(focused ? 1 : 0); });
    StartKit();
    runtime->RunFrames(5);
    ASSERT_EQ(engine::Time::timeScale(), 1.0f);

    service->SetWindowFocus(false);
    // The pause arrives from the service thread and waits for the next frame.
    service->WaitIdle();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    runtime->RunFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const float pausedAt = engine::Time::time();
    // At a scale of 0 game time must not move at all, however many frames run, which is why the
    // comparison below is exact.
    runtime->RunFrames(30);
    EXPECT_EQ(engine::Time::time(), pausedAt);

    service->SetWindowFocus(true);
    Deliver();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    runtime->RunFrames(3);
    EXPECT_GT(engine::Time::time(), pausedAt);
}

TEST_F(KitSceneTest, InterstitialShowsTheOverlayThenClosesIt) {
    sim::SimAdOverlay* overlay = sim::SimAdOverlay::Create(runtime->scene());
    // One second is 60 frames of 1/60 s. After the 30 frames below about 0.5 s remain, and the
    // tolerance of 0.02 is a little more than one frame (0.0167 s).
    overlay->seconds = 1.0f;
    StartKit();
    int closed = 0;
    Kit().ShowInterstitialAd(
        MVZIVAdPositionName::IV_Place, [&] { ++closed; }, IVADType::IV1);
    runtime->RunFrames(1);
    ASSERT_TRUE(overlay->shown());
    EXPECT_EQ(overlay->kind(), sim::SimAdKind::Interstitial);
    EXPECT_EQ(overlay->position(), "IV_Place");
    EXPECT_FLOAT_EQ(overlay->remaining(), 1.0f);
    runtime->RunFrames(30);
    EXPECT_TRUE(overlay->shown());
    EXPECT_NEAR(overlay->remaining(), 0.5f, 0.02f);
    EXPECT_EQ(closed, 0);

    int frames = RunUntil([&] { return closed > 0; });
    ASSERT_GE(frames, 0);
    EXPECT_FALSE(overlay->shown());
    EXPECT_EQ(closed, 1);
}

TEST_F(KitSceneTest, OverlayCountsRealTimeSoAnAdClosesWhileThePauseHolds) {
    sim::SimAdOverlay* overlay = sim::SimAdOverlay::Create(runtime->scene());
    overlay->seconds = 0.5f;
    StartKit();
    // Game time stands still from here on. A countdown on scaled time would stay at 0.5 s, and
    // RunUntil would give up with -1.
    engine::Time::SetTimeScale(0);
    bool granted = false;
    Kit().ShowRewardAd(
        MVZRVPositionName::Get_Shield, [&](bool g) { granted = g; }, [] {}, false);
    runtime->RunFrames(1);
    EXPECT_EQ(overlay->kind(), sim::SimAdKind::Rewarded);
    ASSERT_GE(RunUntil([&] { return granted; }), 0);
}

// However busy the service thread is, an ad's results are queued by the time the overlay has
// closed it, by its time running out or by going away: the next frame delivers them, so a
// fixed-step run sees the reward on the same frame every time.
TEST_F(KitSceneTest, AClosedAdsResultsArriveOnTheNextFrame) {
    struct Case {
        const char* name;
        bool removeOverlay;  // the overlay goes away while the ad stands
    };
    StartKit();
    for (Case c : {Case{"time runs out", false}, Case{"overlay goes away", true}}) {
        SCOPED_TRACE(c.name);
        sim::SimAdOverlay* overlay = sim::SimAdOverlay::Create(runtime->scene());
        overlay->seconds = 0.5f;
        runtime->RunFrames(1);
        bool granted = false;
        bool failed = false;
        Kit().ShowRewardAd(
            MVZRVPositionName::Get_Shield, [&](bool g) { granted = g; }, [&] { failed = true; },
            false);
        runtime->RunFrames(1);
        ASSERT_TRUE(overlay->shown());
        // Callbacks of the service thread's own keep it busy meanwhile.
        for (int i = 0; i < 200; ++i) service->SetWindowFocus(true);
        if (c.removeOverlay) {
            // The overlay goes away in the course of the frame below while its ad is still up; the
            // frame after that one has to bring the reward.
            runtime->scene().Destroy(overlay->gameObject());
            runtime->RunFrames(1);
        } else {
            // An ad of 0.5 s takes about 30 frames; the bound of 120 ends the loop if the overlay
            // does not close.
            int frames = 0;
            while (overlay->shown() && frames++ < 120) runtime->RunFrames(1);
            ASSERT_FALSE(overlay->shown());
        }
        // There is no WaitIdle before this frame on purpose: the results have to be queued
        // already, even if the service still has some of the 200 focus changes to work through.
        runtime->RunFrames(1);
        EXPECT_TRUE(granted);
        EXPECT_FALSE(failed);
        if (!c.removeOverlay) runtime->scene().Destroy(overlay->gameObject());
        runtime->RunFrames(1);
    }
}

struct OutcomeCase {
    sim::SimAdOutcome outcome;
    const char* expected;
};

TEST_F(KitSceneTest, RewardedOutcomeFollowsTheSetting) {
    const OutcomeCase cases[] = {{sim::SimAdOutcome::Grant, "granted"},
                                 {sim::SimAdOutcome::Decline, "declined"},
                                 {sim::SimAdOutcome::Fail, "failed"}};
    StartKit();
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(sim::SimAdOutcomeName(c.outcome));
        service->Configure([&](sim::SimSettings& s) { s.adOutcome = c.outcome; });
        std::string result;
        Kit().ShowRewardAd(
            "Get_Gun", [&](bool g) { result = g ? "granted" : "declined"; },
            [&] { result = "failed"; }, false);
        // The callbacks do not run inside the ShowRewardAd call; they wait for Deliver.
        EXPECT_EQ(result, "");
        Deliver();
        EXPECT_EQ(result, c.expected);
        // Only one of the two callbacks ran, and both refer to this round's `result`, so the other
        // must not live on into the next round.
        MVZSDKCallback::ClearAll();
    }
}

TEST_F(KitSceneTest, InitFailureStillRunsTheInitCallbackOnce) {
    // Set before InitSDK, which this test calls itself so that it can pass a callback that counts.
    service->Configure([](sim::SimSettings& s) { s.initSucceeds = false; });
    int inits = 0;
    Kit().InitSDK([&] { ++inits; });
    Deliver();
    EXPECT_EQ(inits, 1);
}

TEST_F(KitSceneTest, ChannelDecidesWhetherAGooglePlayOnlyObjectStaysVisible) {
    struct Case {
        std::optional<std::string> channel;
        bool visible;
    };
    const Case cases[] = {
        {"GooglePlay", true}, {"AppStore_GB", false}, {"None", false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel.value_or("(null)"));
        // The channel is set before the component is added, because the component decides at that
        // moment: activeSelf is read below without a frame in between.
        service->Configure([&](sim::SimSettings& s) { s.channel = c.channel; });
        engine::GameObject* object = runtime->scene().CreateGameObject("CNHidden");
        object->AddComponent<MVZAndroidCNHide>();
        EXPECT_EQ(object->activeSelf(), c.visible);
    }
}

}  // namespace
}  // namespace publisher::testing
