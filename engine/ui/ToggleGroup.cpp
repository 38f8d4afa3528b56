#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

ToggleGroup::ToggleGroup(const ToggleGroup& other)
    : ComponentT<ToggleGroup>(other), allowSwitchOff_(other.allowSwitchOff_) {}

ToggleGroup::~ToggleGroup() {
    for (Toggle* toggle : toggles_)
        toggle->group_ = nullptr;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) != toggles_.end()) return;
    toggles_.push_back(&toggle);
    if (toggle.isOn()) NotifyToggleOn(toggle, false);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [&](const Toggle* t) { return t != &toggle && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(toggles_.begin(), toggles_.end(), std::back_inserter(on),
                 [](const Toggle* t) { return t->isOn(); });
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto it = std::find_if(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
    return it == toggles_.end() ? nullptr : *it;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const auto members = toggles_;
    for (Toggle* toggle : members) {
        if (!toggle->isOn()) continue;
        toggle->isOn_ = false;
        toggle->ShowState();
        if (sendCallback) toggle->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    const auto members = toggles_;
    for (Toggle* other : members)
        if (other != &toggle) other->Set(false, sendCallback);
    OnToggleTurnedOn(toggle, sendCallback);
}

void ToggleGroup::OnToggleTurnedOn(Toggle&, bool) {}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    const auto on = ActiveToggles();
    for (std::size_t i = 1; i < on.size(); ++i)
        on[i]->SetIsOn(false);
}

} // namespace engine::ui
