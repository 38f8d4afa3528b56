/*
 * Holds the members in joining order, with a map from each member to its index. Leaving only nulls
 * the slot, and readers go through toggles(), which closes the gaps first. Turning a toggle on
 * comes back here through NotifyToggleOn, which calls Set on the other members.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

ToggleGroup::ToggleGroup(const ToggleGroup& other)
    : ComponentT<ToggleGroup>(other), allowSwitchOff_(other.allowSwitchOff_) {}

ToggleGroup::~ToggleGroup() {
    for (Toggle* toggle : toggles())
        toggle->group_ = nullptr;
}

const std::vector<Toggle*>& ToggleGroup::toggles() const {
    Compact();
    return toggles_;
}

void ToggleGroup::Compact() const {
    // Each member has one map entry, so the sizes differ exactly when empty slots remain.
    if (places_.size() == toggles_.size()) return;
    std::erase(toggles_, nullptr);
    // Closing gaps shifts later members, so their indices are written again; otherwise Unregister
    // would empty the wrong slot.
    for (std::size_t i = 0; i < toggles_.size(); ++i)
        places_[toggles_[i]] = i;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (places_.contains(&toggle)) return;
    // Members that come and go without anyone reading the list leave no more places than members.
    if (toggles_.size() > 2 * places_.size() + 16) Compact();
    places_.emplace(&toggle, toggles_.size());
    toggles_.push_back(&toggle);
    if (toggle.isOn()) NotifyToggleOn(toggle, false);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    const auto place = places_.find(&toggle);
    if (place == places_.end()) return;
    // Erasing here would shift the members behind and make their stored indices stale.
    toggles_[place->second] = nullptr;
    places_.erase(place);
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto& members = toggles();
    return std::any_of(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    const auto& members = toggles();
    return std::any_of(members.begin(), members.end(),
                       [&](const Toggle* t) { return t != &toggle && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    const auto& members = toggles();
    std::vector<Toggle*> on;
    std::copy_if(members.begin(), members.end(), std::back_inserter(on),
                 [](const Toggle* t) { return t->isOn(); });
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto& members = toggles();
    auto it = std::find_if(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
    return it == members.end() ? nullptr : *it;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Iterates over a copy, because a callback may join or leave the group and change the list.
    const auto members = toggles();
    for (Toggle* toggle : members) {
        if (!toggle->isOn()) continue;
        // Written directly, since Set would refuse to turn off the last toggle when switching off
        // is not allowed.
        toggle->isOn_ = false;
        toggle->ShowState();
        if (sendCallback) toggle->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    const auto members = toggles();
    // The toggle must already be on; otherwise the last other one on could refuse to go off.
    for (Toggle* other : members)
        if (other != &toggle) other->Set(false, sendCallback);
    OnToggleTurnedOn(toggle, sendCallback);
}

void ToggleGroup::OnToggleTurnedOn(Toggle&, bool) {}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles().empty()) toggles().front()->SetIsOn(true);
    const auto on = ActiveToggles();
    // Starts at the second entry: with A off and B and C on, B stays on, which also permits C to
    // go off.
    for (std::size_t i = 1; i < on.size(); ++i)
        on[i]->SetIsOn(false);
}

} // namespace engine::ui
