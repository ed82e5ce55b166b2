#pragma once

#include <string>

namespace game {

// The toast that GameManager::ShowToast instantiates: it only ever takes a message, and it removes
// itself, so nothing else is asked of it.
class IToastScreen {
public:
    virtual ~IToastScreen() = default;
    virtual void ShowUI(const std::string& msg) = 0;
};

}  // namespace game
