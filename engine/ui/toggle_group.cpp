/*
 * Holds the member list and enforces the rule on how many toggles are on. Toggles add and remove
 * themselves as they are enabled and disabled, and Toggle::Set calls back here when one turns on.
 * Members are held as Refs, and toggles() passes on those that still resolve, in order of
 * registration.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : members_)
        if (Toggle* toggle = t.get()) out.push_back(toggle);
    return out;
}

// Drops dead references and adds the toggle only if absent, so enabling it after SetGroup already
// registered it makes no duplicate.
void ToggleGroup::Register(Toggle* toggle) {
    std::erase_if(members_, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(members_.begin(), members_.end(), toggle) == members_.end())
        members_.emplace_back(toggle);
    toggle->registeredIn_ = this;
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(members_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
    if (toggle->registeredIn_ == this) toggle->registeredIn_.Reset();
}

// `toggle` should be on already, or Set may refuse to turn the last other one off. The loop runs
// over the copy from toggles(), so a callback that changes members_ does not disturb it.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* other : toggles())
        if (other != toggle && other->isOn()) other->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

// Set refuses to turn off the last one on, so the flag is raised for the loop and then put back.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : toggles()) t->Set(false, sendCallback);
    allowSwitchOff = allowed;
}

// The earliest registered toggle that is on wins: with A off, B on and C on, B stays and C is
// turned off.
void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> members = toggles();
    if (members.empty()) return;
    if (Toggle* first = GetFirstActiveToggle()) {
        NotifyToggleOn(first);
    } else if (!allowSwitchOff) {
        members.front()->SetIsOn(true);
    }
}

void ToggleGroup::Start() {
    EnsureValidState();
    started_ = true;
}

// Before Start has run there is no check here; Start makes the first one.
void ToggleGroup::OnEnable() {
    if (started_) EnsureValidState();
}

// Clears the members' back references, so that none still counts as registered here.
void ToggleGroup::OnDestroy() {
    for (Toggle* t : toggles())
        if (t->registeredIn_ == this) t->registeredIn_.Reset();
    members_.clear();
}

}  // namespace engine
