/*
 * Fires events of the simulated native service from its own thread and checks how they reach the
 * callback slots in MVZSDKCallback. Some events are queued and run on the main thread in the next
 * frame, others run directly on the native thread. A slot is either emptied when its callback runs
 * or keeps it for later events. Tests therefore wait for the native thread with WaitIdle before
 * they run a frame, and record results in Seen, which may be written from either thread.
 */
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "kit_fixture.h"
#include "publisher/loom.h"

namespace publisher::testing {
namespace {

using engine::NativeArgs;
using sim::SimListener;

// What a callback saw, from whichever thread it ran on.
struct Seen {
    // Guards all other fields, since a direct callback writes them on the native thread while the
    // test reads them on the main one.
    std::mutex mutex;
    int count = 0;
    std::string args;
    std::thread::id thread;

    void Note(std::string text) {
        std::lock_guard lock(mutex);
        ++count;
        args = std::move(text);
        thread = std::this_thread::get_id();
    }
    int Count() {
        std::lock_guard lock(mutex);
        return count;
    }
    // Returns a copy made under the lock, so the caller holds no reference to text that a later
    // event may replace.
    std::string Args() {
        std::lock_guard lock(mutex);
        return args;
    }
    std::thread::id Thread() {
        std::lock_guard lock(mutex);
        return thread;
    }
};

const char* BoolText(bool value) {
    return value ? "true" : "false";
}

// Queued events wait for a frame and run on the main thread, while Direct ones run on the native
// thread as they arrive.
enum class Delivery { Queued, Direct };
// Tells whether the slot is empty after one delivery or still holds its callback.
enum class After { Emptied, Kept };

// One row describes an event, the slot it must reach and what is left in that slot afterwards.
struct DeliveryCase {
    const char* name;
    SimListener listener;
    const char* method;
    NativeArgs args;
    Delivery delivery;
    // Puts a recording callback in the row's slot.
    std::function<void(Seen&)> fill;
    // Asks the slot on each call, so it gives the state after the delivery and not the one when
    // the table was built.
    std::function<bool()> slotHolds;
    const char* expectedArgs;
    After after;
};

class CallbackDeliveryTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        StartKit();
        // The listeners that only a registration hands over; their first results are spent here.
        Kit().SetUserSourceListener(UserSourceAction([](bool, const std::string&) {}));
        // Without these registrations the service would have no user source or function switch
        // listener to fire at.
        Kit().SetFunctionSwitchListener({}, [](FunctionType, bool) {});
        Deliver();
    }
};

using S = MVZSDKCallback;

TEST_F(CallbackDeliveryTest, EachProxyMethodFromTheNativeThreadReachesItsSlot) {
    // Makes the fill function for a slot without arguments. The slot is captured by reference and
    // is static, so it outlives the table. The recording callback refers to the row's Seen and
    // must not outlive that row.
    auto action = [](auto& slot) {
        return [&slot](Seen& seen) { slot.Set([&seen] { seen.Note(""); }); };
    };
    // The same for slots that take a bool, which is recorded as "true" or "false".
    auto boolAction = [](auto& slot) {
        return [&slot](Seen& seen) { slot.Set([&seen](bool v) { seen.Note(BoolText(v)); }); };
    };
    auto holds = [](auto& slot) { return [&slot] { return slot.HasValue(); }; };
    // Init success and init failure both run the same init callback, so a game continues either
    // way. Pause and resume share the focus slot and differ only in the bool they pass. The
    // arguments of onShowFail do not reach the callback, which takes none.
    const DeliveryCase cases[] = {
        {"init success",
         SimListener::Init,
         "onInitSuccess",
         {},
         Delivery::Queued,
         action(S::initCallback),
         holds(S::initCallback),
         "",
         After::Emptied},
        {"init failure",
         SimListener::Init,
         "onInitFail",
         {},
         Delivery::Queued,
         action(S::initCallback),
         holds(S::initCallback),
         "",
         After::Emptied},
        {"pause",
         SimListener::Init,
         "onPause",
         {},
         Delivery::Queued,
         boolAction(S::gameFocusCallback),
         holds(S::gameFocusCallback),
         "false",
         After::Kept},
        {"pause game",
         SimListener::Init,
         "pauseGame",
         {},
         Delivery::Queued,
         boolAction(S::gameFocusCallback),
         holds(S::gameFocusCallback),
         "false",
         After::Kept},
        {"resume",
         SimListener::Init,
         "onResume",
         {},
         Delivery::Queued,
         boolAction(S::gameFocusCallback),
         holds(S::gameFocusCallback),
         "true",
         After::Kept},
        {"resume game",
         SimListener::Init,
         "resumeGame",
         {},
         Delivery::Queued,
         boolAction(S::gameFocusCallback),
         holds(S::gameFocusCallback),
         "true",
         After::Kept},
        {"interstitial closed",
         SimListener::Interstitial,
         "onClosed",
         {},
         Delivery::Queued,
         action(S::interstitialCallback),
         holds(S::interstitialCallback),
         "",
         After::Emptied},
        {"interstitial show failed",
         SimListener::Interstitial,
         "onShowFail",
         {int32_t{59}, "busy"},
         Delivery::Queued,
         action(S::interstitialCallback),
         holds(S::interstitialCallback),
         "",
         After::Emptied},
        {"reward granted",
         SimListener::Rewarded,
         "onReward",
         {"ok", int32_t{0}, true},
         Delivery::Queued,
         boolAction(S::rewardCallback),
         holds(S::rewardCallback),
         "true",
         After::Emptied},
        {"reward declined",
         SimListener::Rewarded,
         "onReward",
         {"no", int32_t{0}, false},
         Delivery::Queued,
         boolAction(S::rewardCallback),
         holds(S::rewardCallback),
         "false",
         After::Emptied},
        {"rewarded show failed",
         SimListener::Rewarded,
         "onShowFail",
         {int32_t{57}, "x"},
         Delivery::Queued,
         action(S::rewardShowFailedCallback),
         holds(S::rewardShowFailedCallback),
         "",
         After::Emptied},
        {"rewarded clicked",
         SimListener::Rewarded,
         "onClicked",
         {},
         Delivery::Queued,
         action(S::rewardClickCallback),
         holds(S::rewardClickCallback),
         "",
         After::Kept},
        {"common",
         SimListener::Common,
         "onCall",
         {int32_t{990001}, "params"},
         Delivery::Direct,
         [](Seen& seen) {
             // The native side sends the plain number 990001, and the callback receives it as an
             // enum value whose name is recorded.
             S::commonCallback.Set([&seen](CommonCallbackCode code, const std::string& msg) {
                 seen.Note(EnumName(code) + " " + msg);
             });
         },
         holds(S::commonCallback),
         "OstrelOnlineParamGet_Succ params",
         After::Emptied},
        {"user source",
         SimListener::UserSource,
         "onResult",
         {true, "store"},
         Delivery::Direct,
         [](Seen& seen) {
             S::userSourceCallback.Set([&seen](bool organic, const std::string& source) {
                 seen.Note(std::string(BoolText(organic)) + " " + source);
             });
         },
         holds(S::userSourceCallback),
         "true store",
         After::Emptied},
        {"function switch",
         SimListener::FunctionSwitch,
         "onFunctionSwitchResult",
         {"Function_IP", true},
         Delivery::Direct,
         [](Seen& seen) {
             // The key arrives as the text "Function_IP" and must be turned into its enum value
             // before the callback sees it.
             S::functionSwitchCallback.Set([&seen](FunctionType function, bool on) {
                 seen.Note(EnumName(function) + " " + BoolText(on));
             });
         },
         holds(S::functionSwitchCallback),
         "Function_IP true",
         After::Kept},
    };
    const std::thread::id mainThread = std::this_thread::get_id();
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        c.fill(seen);
        // The row means nothing unless the event really reached a listener, so a failure here ends
        // the test.
        ASSERT_TRUE(service->Fire(c.listener, c.method, c.args));
        // After this the native thread has finished with the event: a direct callback has run, and
        // a queued one is waiting for a frame.
        service->WaitIdle();
        if (c.delivery == Delivery::Queued) {
            // Arrived and queued, but nothing runs before the next frame.
            EXPECT_EQ(seen.Count(), 0);
            // A single frame must be enough to deliver the event.
            runtime->RunFrames(1);
            EXPECT_EQ(seen.Thread(), mainThread);
        } else {
            // Direct callbacks have already run by now, without any frame, on a thread other than
            // the test's.
            EXPECT_NE(seen.Thread(), mainThread);
        }
        EXPECT_EQ(seen.Count(), 1);
        EXPECT_EQ(seen.Args(), c.expectedArgs);
        EXPECT_EQ(c.slotHolds(), c.after == After::Kept);
        // A second event finds an emptied slot and delivers nothing.
        ASSERT_TRUE(service->Fire(c.listener, c.method, c.args));
        Deliver();
        // The total is 2 for a kept slot, because both events arrive, and 1 for an emptied one.
        EXPECT_EQ(seen.Count(), c.after == After::Kept ? 2 : 1);
        // The callbacks refer to this row's Seen, which is destroyed at the end of the pass, so
        // none may stay in a slot.
        MVZSDKCallback::ClearAll();
    }
}

TEST_F(CallbackDeliveryTest, CampaignUserSourceArrivesWithItsThreeTexts) {
    Seen seen;
    Kit().SetUserSourceListener(UserSourceCampaignAction(
        [&seen](bool organic, const std::string& source, const std::string& campaign) {
            seen.Note(std::string(BoolText(organic)) + " " + source + " " + campaign);
        }));
    // Registering alone brings the result, so no event is fired here. It is delivered directly, so
    // no frame is run either.
    service->WaitIdle();
    EXPECT_EQ(seen.Count(), 1);
    EXPECT_EQ(seen.Args(), "true organic none");
    // The slot with the campaign name is emptied by its first result, like the one without it.
    EXPECT_FALSE(S::userSourceCallbackWithCampaignName.HasValue());
}

TEST_F(CallbackDeliveryTest, UnknownFunctionKeyNeverReachesTheCallback) {
    Seen seen;
    S::functionSwitchCallback.Set(
        [&seen](FunctionType function, bool) { seen.Note(EnumName(function)); });
    // An unknown name, a name in the wrong case, a number that is not a function and empty text:
    // the service accepts all four events, but none may reach the callback.
    for (const char* key : {"Function_nope", "function_ip", "99", ""})
        ASSERT_TRUE(
            service->Fire(SimListener::FunctionSwitch, "onFunctionSwitchResult", {key, true}));
    // The text "3" is the number of Function_IP, so this one event gets through and accounts for
    // the count of 1.
    ASSERT_TRUE(service->Fire(SimListener::FunctionSwitch, "onFunctionSwitchResult", {"3", false}));
    service->WaitIdle();
    EXPECT_EQ(seen.Count(), 1);
    EXPECT_EQ(seen.Args(), "Function_IP");
    EXPECT_TRUE(S::functionSwitchCallback.HasValue());
}

TEST_F(CallbackDeliveryTest, PauseThenResumeInOneFrameArriveInOrder) {
    std::vector<bool> focus;
    Kit().SetGameFocusListener([&](bool focused) { focus.push_back(focused); });
    // Both events are fired before any frame runs, so they wait in the queue together and must run
    // in the order they arrived.
    service->Fire(SimListener::Init, "onPause");
    service->Fire(SimListener::Init, "onResume");
    Deliver();
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST_F(CallbackDeliveryTest, RewardFlagIsCapturedOnArrivalAndTheSlotReadWhenItRuns) {
    Seen first, second;
    S::rewardCallback.Set([&first](bool v) { first.Note(BoolText(v)); });
    service->Fire(SimListener::Rewarded, "onReward", {"no", int32_t{0}, false});
    // The event has arrived and been queued with its flag, but no frame has run, so the slot can
    // still be changed.
    service->WaitIdle();
    // Replaced between arrival and delivery: the replacement receives the earlier event's flag.
    S::rewardCallback.Set([&second](bool v) { second.Note(BoolText(v)); });
    runtime->RunFrames(1);
    EXPECT_EQ(first.Count(), 0);
    EXPECT_EQ(second.Count(), 1);
    EXPECT_EQ(second.Args(), "false");
}

TEST_F(CallbackDeliveryTest, ShowFailedAndRewardSlotsAreIndependent) {
    int failed = 0;
    std::vector<bool> rewards;
    // The simulated ad grants the reward, which fills the first entry of the list and empties the
    // reward slot. Both slots are therefore filled again below.
    Kit().ShowRewardAd(
        "pos", [&](bool v) { rewards.push_back(v); }, [&] { ++failed; }, false);
    service->WaitIdle();
    runtime->RunFrames(1);
    MVZSDKCallback::rewardCallback.Set([&](bool v) { rewards.push_back(v); });
    MVZSDKCallback::rewardShowFailedCallback.Set([&] { ++failed; });
    // The failure event may run only the failure callback. The reward callback has to stay in its
    // slot for the reward fired next.
    service->Fire(SimListener::Rewarded, "onShowFail", {int32_t{57}, "x"});
    Deliver();
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(MVZSDKCallback::rewardCallback.HasValue());
    service->Fire(SimListener::Rewarded, "onReward", {"ok", int32_t{0}, true});
    Deliver();
    // One from the ad shown above (granted by default), one from the event fired here.
    EXPECT_EQ(rewards, (std::vector<bool>{true, true}));
}

TEST_F(CallbackDeliveryTest, CallbackThatRegistersANewOneFromInsideItselfKeepsIt) {
    int firstRuns = 0;
    int secondRuns = 0;
    S::interstitialCallback.Set([&] {
        ++firstRuns;
        // Registering from inside works only if the slot is emptied before its callback runs.
        // Emptying it afterwards would wipe the new callback, and the second event would find
        // nothing.
        S::interstitialCallback.Set([&] { ++secondRuns; });
    });
    service->Fire(SimListener::Interstitial, "onClosed");
    Deliver();
    EXPECT_EQ(firstRuns, 1);
    EXPECT_TRUE(S::interstitialCallback.HasValue());
    service->Fire(SimListener::Interstitial, "onClosed");
    Deliver();
    EXPECT_EQ(secondRuns, 1);
    EXPECT_FALSE(S::interstitialCallback.HasValue());
}

TEST_F(CallbackDeliveryTest, FailingActionInTheBatchDropsNeitherTheRestNorTheReward) {
    bool granted = false;
    S::rewardCallback.Set([&](bool v) { granted = v; });
    // Queued ahead of the reward, so it throws first in the same batch. The reward must still be
    // delivered, and the exception must end up as an error line instead of leaving RunFrames.
    Loom::QueueOnMainThread([](const std::any&) { throw std::runtime_error("broken handler"); },
                            std::any());
    service->Fire(SimListener::Rewarded, "onReward", {"ok", int32_t{0}, true});
    service->WaitIdle();
    // Starts just before the frame, because the exception is thrown when the queued action runs
    // and not when it is queued.
    engine::LogCapture capture;
    runtime->RunFrames(1);
    EXPECT_TRUE(granted);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken handler"));
}

TEST_F(CallbackDeliveryTest, InterstitialShowFailLogsByCodeAndResumesTheGame) {
    struct Case {
        int32_t code;
        const char* line;
    };
    // The code alone chooses the wording: 58 for an ad that was not ready, 59 for one that could
    // not show, and 57 gives the general line.
    const Case cases[] = {
        {58, "was not ready"}, {59, "was ready but could not show"}, {57, "failed to show"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        int closed = 0;
        // Filled again for each row, since a show failure empties the slot just as closing the ad
        // does.
        S::interstitialCallback.Set([&] { ++closed; });
        engine::LogCapture capture;
        service->Fire(SimListener::Interstitial, "onShowFail", {c.code, "secret-message"});
        service->WaitIdle();
        runtime->RunFrames(1);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(capture.Contains(c.line));
        // The message text from the native side must stay out of the log.
        EXPECT_FALSE(capture.Contains("secret-message"));
    }
}

TEST_F(CallbackDeliveryTest, RewardClickListenerStaysRegistered) {
    int clicks = 0;
    Kit().SetRewardClickListener([&] { ++clicks; });
    // Two clicks arrive before a single delivery. A slot that emptied itself after the first would
    // leave the count at 1.
    service->SimulateRewardClick();
    service->SimulateRewardClick();
    Deliver();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace publisher::testing
