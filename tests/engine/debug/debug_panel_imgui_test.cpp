/*
 * Runs the debug panel through real ImGui frames without a display, using a backend that feeds in
 * a scripted mouse and counts what would be drawn. A test writes the mouse state into a
 * BackendLog, the backend copies it into ImGui's IO when a frame starts, and the counts come back
 * through the same log. The backend only gets frames while the panel is visible, so tests that
 * click show the panel first. The fixture attaches one working backend before each test.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/debug/debug_panel.h"

using namespace engine;

namespace {

// What the scripted backend saw, kept by the test (the panel owns the backend).
struct BackendLog {
    int inits = 0;
    int shutdowns = 0;
    int frames = 0;
    int vertices = 0;
    // Starts outside the screen, so no widget is hovered until a test moves the mouse.
    Vector2 mouse{-1, -1};
    bool down = false;
};

// A display-less ImGui backend: fixed screen, scripted mouse, geometry counted, pixels dropped.
class ScriptedBackend : public DebugPanelBackend {
public:
    // Passing false for startOk makes Init report failure after it has been counted, to play a
    // backend that cannot start.
    ScriptedBackend(BackendLog& log, bool startOk = true) : log_(log), startOk_(startOk) {}

    bool Init(DebugPanel&) override {
        ++log_.inits;
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        // Asking for the pixels makes ImGui build its font atlas, which has to exist before the
        // first frame; the pixels themselves are not used.
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        return startOk_;
    }
    void Shutdown() override { ++log_.shutdowns; }
    void NewFrame() override {
        // ImGui reads these fields when its frame begins, so a change to the log takes effect with
        // the next drawn frame.
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(800, 600);
        io.DeltaTime = 1.0f / 60;
        io.MousePos = ImVec2(log_.mouse.x, log_.mouse.y);
        io.MouseDown[0] = log_.down;
        ++log_.frames;
    }
    // Overwritten by each frame, so it holds the size of the latest one and not a total.
    void RenderDrawData(ImDrawData* data) override { log_.vertices = data->TotalVtxCount; }

private:
    BackendLog& log_;
    bool startOk_;
};

class DebugPanelImGuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel()
            .AddContainer("DebugOptions")
            .Switch(
                "NOAD", [this] { return noAds; }, [this](bool on) { noAds = on; })
            .Action("UnlockAllLevel", [this] { ++unlocks; });
        ASSERT_TRUE(panel().AttachBackend(std::make_unique<ScriptedBackend>(seen)));
    }
    DebugPanel& panel() { return runtime.scene().GetSystem<DebugPanel>(); }
    // Hover, press, release: one click as ImGui expects it.
    void Click(const Vector2& at) {
        // ImGui finds presses and releases by comparing the button between frames. Setting and
        // clearing it within one frame would go unnoticed, so each state gets a frame of its own.
        seen.mouse = at;
        runtime.RunFrames(1);
        seen.down = true;
        runtime.RunFrames(1);
        seen.down = false;
        runtime.RunFrames(1);
    }

    Runtime runtime;
    BackendLog seen;
    bool noAds = false;
    int unlocks = 0;
};

TEST_F(DebugPanelImGuiTest, DrawsOnlyWhileVisible) {
    runtime.RunFrames(2);
    EXPECT_EQ(seen.frames, 0);
    panel().SetVisible(true);
    runtime.RunFrames(2);
    EXPECT_EQ(seen.frames, 2);
    EXPECT_GT(seen.vertices, 100);  // window, header, checkbox, button and their labels
    // With this off, running frames no longer draws the panel, so the count stays at 2 until Draw
    // is called by hand.
    panel().SetDrawInPostRender(false);
    runtime.RunFrames(2);
    EXPECT_EQ(seen.frames, 2);
    panel().Draw();  // the caller picks the moment (a renderer overlay)
    EXPECT_EQ(seen.frames, 3);
}

TEST_F(DebugPanelImGuiTest, ClickingTheWidgetsSetsTheSwitchAndRunsTheAction) {
    panel().SetVisible(true);
    // Widget positions come from drawn frames, so the panel has to be drawn before WidgetCenter
    // can be asked.
    runtime.RunFrames(2);
    const auto box = panel().WidgetCenter("NOAD");
    const auto button = panel().WidgetCenter("DebugOptions/UnlockAllLevel");
    ASSERT_TRUE(box && button);
    EXPECT_GT(button->y, box->y);  // listed in order, top to bottom
    Click(*box);
    EXPECT_TRUE(noAds);
    // The second click starts from the switch's current reading, true, and so writes false.
    Click(*box);
    EXPECT_FALSE(noAds);
    Click(*button);
    EXPECT_EQ(unlocks, 1);
    Click({700, 500});  // beside the panel: nothing
    EXPECT_EQ(unlocks, 1);
    EXPECT_FALSE(noAds);
}

TEST_F(DebugPanelImGuiTest, BackendIsShutDownWhenReplacedAndAFailingOneIsDropped) {
    BackendLog second;
    LogCapture log;
    // The old backend is shut down even though its replacement fails, which leaves the panel with
    // no backend at all.
    EXPECT_FALSE(panel().AttachBackend(std::make_unique<ScriptedBackend>(second, false)));
    EXPECT_EQ(seen.shutdowns, 1);
    EXPECT_EQ(second.inits, 1);
    EXPECT_EQ(panel().backend(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "did not start"));
    panel().SetVisible(true);
    runtime.RunFrames(1);
    EXPECT_EQ(second.frames, 0);
    // The options still work without any display.
    EXPECT_TRUE(panel().SetSwitch("NOAD", true));
    EXPECT_TRUE(noAds);
}

TEST_F(DebugPanelImGuiTest, TwoPanelsKeepTheirOwnImGuiContexts) {
    Runtime other;
    BackendLog otherSeen;
    DebugPanel& second = other.scene().GetSystem<DebugPanel>();
    ASSERT_TRUE(second.AttachBackend(std::make_unique<ScriptedBackend>(otherSeen)));
    // ImGui::GetIO refers to the current context, so each panel has to make its own current before
    // its backend runs.
    EXPECT_NE(second.imguiContext(), panel().imguiContext());
    panel().SetVisible(true);
    second.SetVisible(true);
    runtime.RunFrames(2);
    other.RunFrames(2);
    EXPECT_EQ(seen.frames, 2);
    EXPECT_EQ(otherSeen.frames, 2);
    EXPECT_GT(seen.vertices, otherSeen.vertices);  // the second panel has no options
}

}  // namespace
