/*
 * Exercises how the process-wide choice between polled and action-based input reaches the
 * components of a scene. Reader is a minimal implementer that records the value it was given and
 * how often, and the tests let frames pass so that an InputSystemSwitcher can notice a change and
 * push it. The choice is a static and outlives any scene, so the fixture's teardown puts it and
 * the polling flag back for the next test.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "ragdoll/input_system_switcher.h"
#include "ragdoll/ragdoll_switcher.h"
#include "tests/ragdoll/ragdoll_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

class Reader : public Component, public IInputSystem {
public:
    bool UseNewInputSystem() override { return useNew; }
    void SetUseNewInputSystem(bool value) override {
        useNew = value;
        ++calls;
    }
    bool useNew = false;
    int calls = 0;
};

class InputSystemSwitcherTest : public ::testing::Test, protected ragdoll::test::RagdollScene {
protected:
    void TearDown() override {
        Input::SetPollingEnabled(true);
        InputSystemSwitcher::UseNewInputSystem = false;
    }
};

TEST_F(InputSystemSwitcherTest, NewComponentsTakeTheProcessWideChoice) {
    // Created before the choice changes and checked after it: with no switcher in the scene, the
    // component must keep the false it took when it was added.
    auto* polling = scene().CreateGameObject("A")->AddComponent<RagdollSwitcher>();
    InputSystemSwitcher::UseNewInputSystem = true;
    auto* actions = scene().CreateGameObject("B")->AddComponent<RagdollSwitcher>();
    EXPECT_FALSE(polling->UseNewInputSystem());
    EXPECT_TRUE(actions->UseNewInputSystem());
}

TEST_F(InputSystemSwitcherTest, ChangesReachEveryImplementerInTheScene) {
    GameObject* top = scene().CreateGameObject("Top");
    auto* a = top->AddComponent<Reader>();
    auto* b = scene().CreateGameObject("Child", top->transform())->AddComponent<Reader>();
    GameObject* hidden = scene().CreateGameObject("Hidden");
    auto* off = hidden->AddComponent<Reader>();
    // Switched off before the switcher exists, so no push can have reached it earlier.
    hidden->SetActive(false);
    scene().CreateGameObject("Switcher")->AddComponent<InputSystemSwitcher>();
    Frames(1);
    EXPECT_EQ(a->calls, 0) << "nothing changed";
    InputSystemSwitcher::UseNewInputSystem = true;
    // The second frame brings no new change; a push repeated every frame would leave calls at 2.
    Frames(2);
    EXPECT_TRUE(a->useNew);
    EXPECT_TRUE(b->useNew);
    EXPECT_EQ(a->calls, 1) << "pushed once per change";
    EXPECT_EQ(off->calls, 0) << "inactive objects are not searched";
    const std::vector<Reader*> found = InputSystemSwitcher::Find<Reader>();
    EXPECT_EQ(found, (std::vector<Reader*>{a, b}));
}

TEST_F(InputSystemSwitcherTest, WithoutImplementersTheSearchRunsEveryFrame) {
    scene().CreateGameObject("Switcher")->AddComponent<InputSystemSwitcher>();
    InputSystemSwitcher::UseNewInputSystem = true;
    Frames(3);
    // It joins three frames after the change, so it is told only if a search that found nobody did
    // not count as done.
    auto* late = scene().CreateGameObject("Late")->AddComponent<Reader>();
    Frames(1);
    EXPECT_TRUE(late->useNew);
}

TEST_F(InputSystemSwitcherTest, UnavailablePollingSwitchesToActions) {
    auto* reader = scene().CreateGameObject("Reader")->AddComponent<Reader>();
    Input::SetPollingEnabled(false);
    // Capturing starts before the switcher is added, because the switch and its messages come from
    // AddComponent itself, with no frame run.
    LogCapture log;
    scene().CreateGameObject("Switcher")->AddComponent<InputSystemSwitcher>();
    EXPECT_TRUE(InputSystemSwitcher::UseNewInputSystem);
    EXPECT_TRUE(reader->useNew) << "switched at once";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, InputSystemSwitcher::kPollingUnavailableNotice));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // A switcher that still polls does not fail either.
    auto* switcher = scene().CreateGameObject("RS")->AddComponent<RagdollSwitcher>();
    switcher->SetUseNewInputSystem(false);
    Frames(1);
}

TEST_F(InputSystemSwitcherTest, WorkingPollingChangesNothing) {
    LogCapture log;
    scene().CreateGameObject("Switcher")->AddComponent<InputSystemSwitcher>();
    EXPECT_FALSE(InputSystemSwitcher::UseNewInputSystem);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

}  // namespace
