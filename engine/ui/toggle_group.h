#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Without `allowSwitchOff` it also keeps one on: the last
// one on cannot be turned off, and when it starts with none on it turns its first toggle on.
// Toggles count as members while they are active and enabled.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Turns every member but `toggle` off, each reporting its change.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    std::vector<Toggle*> toggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Fixes up the "at most one, and one unless switching off is allowed" rule.
    void EnsureValidState();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);

    std::vector<Ref<Toggle>> members_;
    bool started_ = false;
};

}  // namespace engine
