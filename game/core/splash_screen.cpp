#include "game/core/splash_screen.h"

#include <atomic>
#include <future>
#include <mutex>
#include <vector>

namespace game {

namespace {

struct SplashState {
    std::mutex mutex;
    std::vector<std::function<void()>> hooks;
    bool hooksRan = false;
    std::atomic<bool> stopped{false};
    std::future<void> skipTask;
};

SplashState& State() {
    static SplashState state;
    return state;
}

}  // namespace

void SplashScreen::RegisterBeforeSplash(std::function<void()> hook) {
    std::lock_guard lock(State().mutex);
    State().hooks.push_back(std::move(hook));
}

void SplashScreen::RunBeforeSplashHooks() {
    std::vector<std::function<void()>> hooks;
    {
        std::lock_guard lock(State().mutex);
        if (State().hooksRan) return;
        State().hooksRan = true;
        hooks = State().hooks;
    }
    for (auto& hook : hooks)
        if (hook) hook();
}

void SplashScreen::Stop() {
    State().stopped.store(true);
}

bool SplashScreen::isStopped() {
    return State().stopped.load();
}

void SplashScreen::Reset() {
    SkipSplash::WaitForSkip();
    std::lock_guard lock(State().mutex);
    State().hooks.clear();
    State().hooksRan = false;
    State().stopped.store(false);
}

void SkipSplash::Register() {
    SplashScreen::RegisterBeforeSplash(&SkipSplash::BeforeSplashScreen);
}

void SkipSplash::BeforeSplashScreen() {
    std::lock_guard lock(State().mutex);
    // Touches only the stop flag, never the game's state.
    State().skipTask = std::async(std::launch::async, &SkipSplash::AsyncSkip);
}

void SkipSplash::AsyncSkip() {
    SplashScreen::Stop();
}

void SkipSplash::WaitForSkip() {
    std::future<void> task;
    {
        std::lock_guard lock(State().mutex);
        task = std::move(State().skipTask);
    }
    if (task.valid()) task.wait();
}

}  // namespace game
