#pragma once

#include <functional>

namespace game {

// What stands for an engine splash screen here: the engine shows none, but start-up keeps the
// order of one. Hooks registered to run before it run when the app starts (RunBeforeSplashHooks,
// called by GameApp::Run before it opens the display and loads the first scene), and a stop flag
// says it is over. The flag may be set from any thread.
class SplashScreen {
public:
    static void RegisterBeforeSplash(std::function<void()> hook);
    // Runs the registered hooks once, in registration order; later calls do nothing.
    static void RunBeforeSplashHooks();
    // Ends the splash screen (immediately: there is no fade to run).
    static void Stop();
    static bool isStopped();
    // Forgets hooks and the flag (tests).
    static void Reset();
};

// Stops the splash screen as early as start-up allows.
class SkipSplash {
public:
    // Registers BeforeSplashScreen as a before-splash hook.
    static void Register();
    // The hook: starts AsyncSkip as a background task and returns.
    static void BeforeSplashScreen();
    // Stops the splash screen at once.
    static void AsyncSkip();
    // Waits for the task started by BeforeSplashScreen, if any (tests, shutdown).
    static void WaitForSkip();
};

}  // namespace game
