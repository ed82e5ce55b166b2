/*
 * Flips an on/off control and keeps it in step with its group. Clicks and both setters meet in
 * Set, which may refuse a switch-off and stores the new state before others hear of it. group_ is
 * the group asked for, while registeredIn_ is the one whose member list holds this toggle;
 * enabling joins that list, disabling or destroying leaves it.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/toggle_group.h"

namespace engine {

ToggleGroup* Toggle::group() const {
    return group_.get();
}

// While this is false, Set skips the group's rules, so a disabled toggle can be turned off even if
// it was the last one on.
bool Toggle::InActiveGroup() const {
    ToggleGroup* g = group_.get();
    return g && g->isActiveAndEnabled() && isActiveAndEnabled() && registeredIn_ == g;
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = InActiveGroup() ? group_.get() : nullptr;
    if (!on && g && !g->allowSwitchOff) {
        bool otherOn = false;
        for (Toggle* t : g->toggles()) otherOn |= t != this && t->isOn_;
        // The group must keep one on: the state stays and nothing is reported.
        if (!otherOn) return;
    }
    // Stored before the group is told: the other toggle's Set(false) then finds this one on and is
    // not refused as the last.
    isOn_ = on;
    // The previous one reports its change before this one does.
    if (on && g) g->NotifyToggleOn(this, notify);
    UpdateMark();
    if (notify) onValueChanged.Invoke(on);
}

// Leaves the old list first, so the toggle is never listed in two groups. An inactive toggle only
// stores the group; OnEnable registers it later.
void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = registeredIn_.get()) old->Unregister(this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::UpdateMark() {
    if (Graphic* mark = graphic.get()) mark->SetFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(const PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    UpdateMark();
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) {
        g->Register(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    UpdateMark();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = registeredIn_.get()) g->Unregister(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = registeredIn_.get()) g->Unregister(this);
}

}  // namespace engine
