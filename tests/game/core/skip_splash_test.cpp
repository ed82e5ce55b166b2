#include <gtest/gtest.h>

#include <vector>

#include "game/core/splash_screen.h"

using namespace game;

namespace {

TEST(SkipSplash, TheBeforeSplashHookStopsTheSplashFromABackgroundTask) {
    SplashScreen::Reset();
    std::vector<int> order;
    SplashScreen::RegisterBeforeSplash([&] { order.push_back(1); });
    SkipSplash::Register();
    SplashScreen::RegisterBeforeSplash([&] { order.push_back(2); });
    EXPECT_FALSE(SplashScreen::isStopped());
    SplashScreen::RunBeforeSplashHooks();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    SkipSplash::WaitForSkip();
    EXPECT_TRUE(SplashScreen::isStopped());
    SplashScreen::RunBeforeSplashHooks();
    EXPECT_EQ(order.size(), 2u) << "the hooks run once";
    SplashScreen::Reset();
    EXPECT_FALSE(SplashScreen::isStopped());
}

}  // namespace
