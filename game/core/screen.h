#pragma once

namespace game {

// What the match flow and the registry ask of every screen. The screens module's base screen
// implements it as a virtual base, so that a screen which also offers one of the richer screen
// interfaces (which derive from this one virtually too) is still one IScreen.
class IScreen {
public:
    virtual ~IScreen() = default;
    // The plain show: opens the screen.
    virtual void ShowUI() = 0;
    // Hides the screen at once.
    virtual void HideUI() = 0;
};

}  // namespace game
