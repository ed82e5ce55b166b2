#include <string>

#include "pages_fixture.h"

namespace game::test {
namespace {

// The screens whose open and close animations are checked, by scene path.
const char* const kScreenPaths[] = {"Canvas/MainPageUI", "Canvas/GameOverUI", "Canvas/GameUI"};

class ScreenBaseTest : public PagesFixture {
protected:
    void SetUp() override {
        PagesFixture::SetUp();
        StartReturning();
        Manager().HideAllUI();
        Run(0.5f);
    }
    UI* ScreenAt(const char* path) { return Screen<UI>(path); }
    // The screen at `path` shown, its open animation over; null when there is none.
    UI* ShownAt(const char* path) {
        UI* screen = ScreenAt(path);
        if (!screen) return nullptr;
        screen->UI::ShowUI();
        Run(0.5f);
        return screen;
    }
    static float Alpha(UI& screen) { return screen.bg->alpha; }
    static float Scale(UI& screen) { return screen.allUI->localScale().x; }
    // The open animation's uniform panel scale.
    static void ExpectScale(UI& screen, float scale, const std::string& when) {
        const engine::Vector3 s = screen.allUI->localScale();
        EXPECT_NEAR(s.x, scale, 1e-4f) << when;
        EXPECT_NEAR(s.y, scale, 1e-4f) << when;
        EXPECT_NEAR(s.z, scale, 1e-4f) << when;
    }
};

// Backdrop from 0 to 1 over 0.2 s, panel from 0 to 1.1 over 0.2 s and then to 1 over 0.1 s, all
// with the tween player's default out-quad easing; a second show starts it all again.
TEST_F(ScreenBaseTest, OpenAnimationFadesInPopsToOnePointOneAndSettlesAtOneAtAThirdOfASecond) {
    for (const char* path : kScreenPaths) {
        SCOPED_TRACE(path);
        UI* screen = ScreenAt(path);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->bg && screen->allUI);
        for (int show = 0; show < 2; ++show) {
            const std::string when = show == 0 ? "first show" : "second show";
            screen->UI::ShowUI();
            EXPECT_TRUE(Shown(screen)) << when;
            EXPECT_FLOAT_EQ(Alpha(*screen), 0) << when;
            ExpectScale(*screen, 0, when + " at 0 s");
            Run(0.1f);
            EXPECT_NEAR(Alpha(*screen), 0.75f, 1e-4f) << when;
            ExpectScale(*screen, 1.1f * 0.75f, when + " at 0.1 s");
            Run(0.1f);
            EXPECT_FLOAT_EQ(Alpha(*screen), 1) << when;
            ExpectScale(*screen, 1.1f, when + " at 0.2 s");
            Run(0.05f);
            ExpectScale(*screen, 1.1f - 0.1f * 0.75f, when + " at 0.25 s");
            Run(0.05f);
            ExpectScale(*screen, 1, when + " at 0.3 s");
            Run(0.2f);
            ExpectScale(*screen, 1, when + " at rest");
            EXPECT_FLOAT_EQ(Alpha(*screen), 1) << when;
            EXPECT_TRUE(Shown(screen)) << when;
        }
        screen->HideUI();
    }
}

// The close plays the close sound, fades from 1 and shrinks to 0 in 0.2 s, and only then hides.
TEST_F(ScreenBaseTest, CloseFadesAndShrinksAndEndsHiddenAtTwoTenthsOfASecond) {
    for (const char* path : kScreenPaths) {
        SCOPED_TRACE(path);
        UI* screen = ShownAt(path);
        ASSERT_NE(screen, nullptr);
        const size_t sounds = Plays(Set().matter->CloseBtnAudio_Url);
        const size_t hides = Events("ui_hide").size();
        screen->UI::CloseMe();
        EXPECT_EQ(Plays(Set().matter->CloseBtnAudio_Url), sounds + 1);
        EXPECT_FLOAT_EQ(Alpha(*screen), 1);
        Run(0.1f);
        EXPECT_TRUE(Shown(screen)) << "still closing";
        EXPECT_NEAR(Alpha(*screen), 0.25f, 1e-4f);
        ExpectScale(*screen, 0.25f, "half way");
        Run(0.09f);
        EXPECT_TRUE(Shown(screen)) << "at 0.19 s";
        Run(0.01f);
        EXPECT_FALSE(Shown(screen)) << "hidden at 0.2 s";
        EXPECT_FLOAT_EQ(Alpha(*screen), 0);
        ASSERT_EQ(Events("ui_hide").size(), hides + 1);
        EXPECT_EQ(Events("ui_hide").back()["screen"], ScreenAt(path)->ScreenName());
    }
}

// A show less than 0.2 s after a close does not cancel it: the close still ends in the hide.
TEST_F(ScreenBaseTest, AShowDuringACloseDoesNotCancelIt) {
    for (const char* path : kScreenPaths) {
        SCOPED_TRACE(path);
        UI* screen = ShownAt(path);
        ASSERT_NE(screen, nullptr);
        screen->UI::CloseMe();
        Run(0.1f);
        screen->UI::ShowUI();
        EXPECT_TRUE(Shown(screen));
        Run(0.1f);
        EXPECT_FALSE(Shown(screen)) << "the close's shrink ended and hid the screen";
        Run(0.5f);
        EXPECT_FALSE(Shown(screen)) << "nothing shows it again";
    }
}

// HideUI during the open animation hides at once, and the unfinished tweens do not bring the
// screen back.
TEST_F(ScreenBaseTest, HideDuringTheOpenAnimationLeavesTheScreenHidden) {
    for (const char* path : kScreenPaths) {
        SCOPED_TRACE(path);
        UI* screen = ScreenAt(path);
        ASSERT_NE(screen, nullptr);
        const size_t hides = Events("ui_hide").size();
        screen->UI::ShowUI();
        Run(0.1f);
        screen->HideUI();
        EXPECT_FALSE(Shown(screen));
        Run(0.5f);
        EXPECT_FALSE(Shown(screen));
        EXPECT_EQ(Events("ui_hide").size(), hides + 1);
        screen->HideUI();
        EXPECT_EQ(Events("ui_hide").size(), hides + 1) << "hiding a hidden screen logs nothing";
    }
}

}  // namespace
}  // namespace game::test
