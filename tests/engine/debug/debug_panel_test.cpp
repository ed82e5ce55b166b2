/*
 * Exercises the debug panel's options by name, with no backend attached and so nothing drawn. Each
 * switch is a pair of getter and setter lambdas over the fixture's GameState, and the action
 * changes that state directly, so tests can check both what the panel reports and what it really
 * changed. Lookups take a bare option name or one prefixed with its container, and failures show
 * up both in the return value and in the error log. The last test covers the toggle key.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/debug/debug_panel.h"

using namespace engine;

namespace {

// Stand-ins for state that lives elsewhere in the game: the music, the screen layer, the levels.
struct GameState {
    bool musicPlaying = true;
    // HideUI reads as on when this is exactly 0, and its setter writes only 0 or 1.
    float screenAlpha = 1;
    int passLevelIndex = 0;
    // Counts the action's runs: passLevelIndex would be 12 after one press or two, but this tells
    // them apart.
    int saves = 0;
};

class DebugPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel()
            .AddContainer("DebugOptions")
            .Switch(
                "BGM", [this] { return game.musicPlaying; },
                [this](bool on) { game.musicPlaying = on; })
            .Switch(
                "HideUI", [this] { return game.screenAlpha == 0; },
                [this](bool on) { game.screenAlpha = on ? 0.0f : 1.0f; })
            .Action("UnlockAllLevel", [this] {
                game.passLevelIndex = 12;
                ++game.saves;
            });
    }
    DebugPanel& panel() { return runtime.scene().GetSystem<DebugPanel>(); }

    Runtime runtime;
    GameState game;
};

TEST_F(DebugPanelTest, ListsOptionsWithTheirKindsAndReadings) {
    // Changed behind the panel's back, so the listing can show HideUI as on only by calling its
    // getter.
    game.screenAlpha = 0;
    const auto list = panel().ListOptions();
    // An assert, because the indexing below needs three entries. They come in the order SetUp
    // added them.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].container, "DebugOptions");
    EXPECT_EQ(list[0].name, "BGM");
    EXPECT_EQ(list[0].kind, DebugOption::Kind::Switch);
    EXPECT_TRUE(list[0].value);
    EXPECT_EQ(list[1].name, "HideUI");
    EXPECT_TRUE(list[1].value);
    EXPECT_EQ(list[2].name, "UnlockAllLevel");
    EXPECT_EQ(list[2].kind, DebugOption::Kind::Action);
}

TEST_F(DebugPanelTest, SwitchesReadAndWriteTheStateTheyStandFor) {
    // GetSwitch returns an optional, so comparing with false passes only if the option was found
    // and is off; an empty result would fail.
    EXPECT_EQ(panel().GetSwitch("HideUI"), false);
    EXPECT_TRUE(panel().SetSwitch("HideUI", true));
    EXPECT_EQ(game.screenAlpha, 0.0f);
    EXPECT_EQ(panel().GetSwitch("HideUI"), true);
    EXPECT_TRUE(panel().SetSwitch("HideUI", false));
    EXPECT_EQ(game.screenAlpha, 1.0f);
    game.musicPlaying = false;  // changed elsewhere: the panel reads it afresh
    EXPECT_EQ(panel().GetSwitch("BGM"), false);
}

TEST_F(DebugPanelTest, PressRunsTheActionOnce) {
    EXPECT_TRUE(panel().Press("UnlockAllLevel"));
    EXPECT_EQ(game.passLevelIndex, 12);
    EXPECT_EQ(game.saves, 1);
}

TEST_F(DebugPanelTest, UnknownNamesAndWrongKindsAreReportedAndChangeNothing) {
    // Has to exist before the failing calls, since it is what the error checks below read.
    LogCapture log;
    EXPECT_FALSE(panel().SetSwitch("NOAD", true));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no option named 'NOAD'"));
    // Only part of a real option's name, which must not match.
    EXPECT_FALSE(panel().Press("Unlock"));
    EXPECT_FALSE(panel().GetSwitch("bgm").has_value());  // names are exact
    EXPECT_FALSE(panel().Press("BGM"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'BGM' is a switch, not an action"));
    EXPECT_FALSE(panel().SetSwitch("UnlockAllLevel", true));
    EXPECT_FALSE(panel().GetSwitch("UnlockAllLevel").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'UnlockAllLevel' is an action, not a switch"));
    EXPECT_EQ(game.saves, 0);
    EXPECT_TRUE(game.musicPlaying);
    // Six calls above fail, two of them GetSwitch reads, and each logs exactly one error.
    EXPECT_EQ(log.Count(LogLevel::Error), 6u);
}

TEST_F(DebugPanelTest, SameNameInTwoContainersNeedsTheContainer) {
    bool otherMusic = false;
    panel().AddContainer("Audio").Switch(
        "BGM", [&] { return otherMusic; }, [&](bool on) { otherMusic = on; });
    LogCapture log;
    // A bare name that fits two containers is refused instead of going to the first one, and the
    // error lists both candidates.
    EXPECT_FALSE(panel().SetSwitch("BGM", true));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "several containers (DebugOptions, Audio)"));
    EXPECT_TRUE(panel().SetSwitch("Audio/BGM", true));
    EXPECT_TRUE(otherMusic);
    EXPECT_TRUE(panel().SetSwitch("DebugOptions/BGM", false));
    EXPECT_FALSE(game.musicPlaying);
    // The container part has to match as well; a BGM elsewhere does not help.
    EXPECT_FALSE(panel().SetSwitch("Video/BGM", true));
}

TEST_F(DebugPanelTest, ContainersAreReplacedOrRemovedByName) {
    int presses = 0;
    // Reusing a container's name replaces its contents, so the three options from SetUp are gone
    // and only Ping is left.
    panel().AddContainer("DebugOptions").Action("Ping", [&] { ++presses; });
    ASSERT_EQ(panel().ListOptions().size(), 1u);
    EXPECT_TRUE(panel().Press("Ping"));
    EXPECT_EQ(presses, 1);
    // An action may remove its own container.
    panel().AddContainer("DebugOptions").Action("Ping", [&] {
        ++presses;
        // This happens while Press is still running the action, so Press must not rely on the
        // container or the option once the action returns.
        panel().RemoveContainer("DebugOptions");
    });
    EXPECT_TRUE(panel().Press("Ping"));
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(panel().ListOptions().empty());
    EXPECT_EQ(panel().FindContainer("DebugOptions"), nullptr);
}

TEST_F(DebugPanelTest, ToggleKeyShowsAndHidesThePanel) {
    EXPECT_FALSE(panel().visible());
    EXPECT_TRUE(panel().OnKeyDown("F1"));
    EXPECT_TRUE(panel().visible());
    // The return value tells the caller whether the panel used the key; any other key is declined
    // and leaves the visibility alone.
    EXPECT_FALSE(panel().OnKeyDown("F2"));
    EXPECT_TRUE(panel().visible());
    // The toggle key ignores case, unlike option names.
    EXPECT_TRUE(panel().OnKeyDown("f1"));
    EXPECT_FALSE(panel().visible());
    panel().SetToggleKey("`");
    // Setting a new toggle key replaces the old one, so F1 no longer does anything.
    EXPECT_FALSE(panel().OnKeyDown("F1"));
    EXPECT_TRUE(panel().OnKeyDown("`"));
    EXPECT_TRUE(panel().visible());
    // Headless: drawing without a backend is a no-op, frames run as usual.
    runtime.RunFrames(3);
    EXPECT_EQ(panel().backend(), nullptr);
    // The option exists, but without a drawn frame it has no position.
    EXPECT_FALSE(panel().WidgetCenter("BGM").has_value());
}

}  // namespace
