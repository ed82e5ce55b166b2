#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "recorder.h"

using namespace engine;

namespace {

// Records the phases of one frame, including a routine resume and its own destruction.
class PhaseProbe : public Recorder {
public:
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            if (log) log->Add(id + ".Routine");
        }
    }
};

class FrameOrderTest : public ::testing::Test {
protected:
    void SetUp() override { Recorder::log = &log; }
    void TearDown() override { Recorder::log = nullptr; }
    CallLog log;
    Runtime runtime;
};

TEST_F(FrameOrderTest, PhasesRunInContractOrder) {
    GameObject* go = runtime.scene().CreateGameObject("probe");
    auto* probe = go->AddComponent<PhaseProbe>();
    probe->StartRoutine(probe->Loop());
    runtime.RunFrames(1, 0.02f);  // Start runs in the first frame, before any step
    log.entries.clear();

    // 0.05 s at 0.02 s per step: two steps, 0.01 s carried.
    runtime.scene().Frame(0.05f);
    std::vector<std::string> expected = {"r.FixedUpdate", "r.FixedUpdate", "r.Update", "r.Routine",
                                         "r.LateUpdate"};
    EXPECT_EQ(log.entries, expected);

    // Destroyed between frames it takes no part in the next one, which still removes it at its end.
    log.entries.clear();
    runtime.scene().Destroy(go);
    runtime.scene().Frame(0.01f);  // 0.01 carried + 0.01 = one step
    expected = {"r.OnDisable", "r.OnDestroy"};
    EXPECT_EQ(log.entries, expected);
}

TEST_F(FrameOrderTest, FixedStepsFollowScaledTime) {
    GameObject* go = runtime.scene().CreateGameObject("probe");
    go->AddComponent<Recorder>();
    struct Case {
        float timeScale;
        float frame;
        size_t steps;
    };
    // Remainders carry from one row to the next.
    const Case cases[] = {
        {1, 0.05f, 2},  // 0.01 left
        {1, 0.05f, 3},  // 0.06 -> 3 steps, 0 left
        {0, 0.05f, 0},  // paused: nothing advances
        {0.5f, 0.04f, 1}, {2, 0.03f, 3}, {1, 0.019f, 0}, {1, 0.001f, 1},
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        log.entries.clear();
        runtime.scene().Frame(c.frame);
        EXPECT_EQ(log.CountOf("r.FixedUpdate"), c.steps)
            << "scale " << c.timeScale << " frame " << c.frame;
    }
}

TEST_F(FrameOrderTest, DeltaTimeIsTheStepInsideFixedUpdate) {
    struct DeltaProbe : Component {
        std::vector<float> fixed, frame;
        void FixedUpdate() override { fixed.push_back(Time::deltaTime()); }
        void Update() override { frame.push_back(Time::deltaTime()); }
    };
    auto* probe = runtime.scene().CreateGameObject("d")->AddComponent<DeltaProbe>();
    Time::SetTimeScale(0.5f);
    runtime.scene().Frame(0.1f);
    ASSERT_EQ(probe->fixed.size(), 2u);
    EXPECT_FLOAT_EQ(probe->fixed[0], 0.02f);
    ASSERT_EQ(probe->frame.size(), 1u);
    EXPECT_FLOAT_EQ(probe->frame[0], 0.05f);
}

TEST_F(FrameOrderTest, ComponentsRunInCreationOrderWithinAPhase) {
    for (const char* name : {"a", "b", "c"}) {
        auto* r = runtime.scene().CreateGameObject(name)->AddComponent<Recorder>();
        r->id = name;
    }
    runtime.RunFrames(1, 0.0f);
    log.entries.clear();
    runtime.RunFrames(1, 0.0f);
    std::vector<std::string> expected = {"a.Update",     "b.Update",     "c.Update",
                                         "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"};
    EXPECT_EQ(log.entries, expected);
}

TEST_F(FrameOrderTest, SceneSystemsRunAtTheirPlaces) {
    struct Hooks : SceneSystem {
        CallLog* out = nullptr;
        void Input(Scene&) override { out->Add("Input"); }
        void FixedStep(Scene&) override { out->Add("Physics"); }
        void Tweens(Scene&) override { out->Add("Tweens"); }
        void Animators(Scene&) override { out->Add("Animators"); }
        void Render(Scene&) override { out->Add("Render"); }
        void PostRender(Scene&) override { out->Add("PostRender"); }
        void EndOfFrame(Scene&) override { out->Add("EndOfFrame"); }
    };
    runtime.scene().GetSystem<Hooks>().out = &log;
    runtime.scene().CreateGameObject("p")->AddComponent<Recorder>();
    runtime.RunFrames(1, 0.0f);
    log.entries.clear();
    runtime.scene().Frame(0.02f);
    std::vector<std::string> expected = {"Input",      "r.FixedUpdate", "Physics",      "r.Update",
                                         "Tweens",     "Animators",     "r.LateUpdate", "Render",
                                         "PostRender", "EndOfFrame"};
    EXPECT_EQ(log.entries, expected);
}

}  // namespace

namespace {

// Takes the frame only; the step and late hooks stay the base's.
class FrameOnly : public Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

// Adds a late hook to what it inherits.
class Derived : public FrameOnly {
public:
    void LateUpdate() override { ++lates; }
    int lates = 0;
};

// A component that takes no phase of its own stays out of them, and one that takes some keeps
// getting exactly those, in creation order with the others, frame after frame.
TEST_F(FrameOrderTest, ComponentsWithoutAPhaseAreLeftOutOfItOthersKeepTheirOrder) {
    Scene& scene = runtime.scene();
    auto* first = scene.CreateGameObject("a")->AddComponent<Recorder>();
    auto* frameOnly = scene.CreateGameObject("b")->AddComponent<FrameOnly>();
    auto* derived = scene.CreateGameObject("c")->AddComponent<Derived>();
    auto* last = scene.CreateGameObject("d")->AddComponent<Recorder>();
    first->id = "a";
    last->id = "d";
    runtime.RunFrames(1, 0.02f);
    for (int frame = 0; frame < 3; ++frame) {
        log.entries.clear();
        runtime.scene().Frame(0.02f);
        EXPECT_EQ(log.entries,
                  (std::vector<std::string>{"a.FixedUpdate", "d.FixedUpdate", "a.Update",
                                            "d.Update", "a.LateUpdate", "d.LateUpdate"}));
    }
    EXPECT_EQ(frameOnly->updates, 4);
    EXPECT_EQ(derived->updates, 4);
    EXPECT_EQ(derived->lates, 4);
}

}  // namespace
