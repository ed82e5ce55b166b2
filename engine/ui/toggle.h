#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

void RegisterUiComponents();

// An on/off control. `onValueChanged` is raised with the new state, and only when the state
// actually changes. A tap flips it while it is interactable. In a group, turning it on first
// turns the group's other toggle off (which reports its change first); turning the last one off
// is refused unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    // The mark shown while on.
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const;
    // Joins `group` (null: none). Joining while on turns the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& data) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend void RegisterUiComponents();
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void UpdateMark();
    bool InActiveGroup() const;

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> registeredIn_;
};

}  // namespace engine
