#pragma once

#include "engine/core/ComponentT.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false, once one is on one stays on.
class ToggleGroup : public ComponentT<ToggleGroup> {
public:
    ToggleGroup() = default;
    // A copy starts without members: copied toggles join it themselves.
    ToggleGroup(const ToggleGroup& other);
    ToggleGroup& operator=(const ToggleGroup&) = delete;
    ~ToggleGroup() override;

    [[nodiscard]] bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Members in the order they joined.
    [[nodiscard]] const std::vector<Toggle*>& toggles() const;
    [[nodiscard]] bool AnyTogglesOn() const;
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    [[nodiscard]] Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns every member but `toggle` off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    // Without switching off, turns the first member on when none is; keeps only the first of several on.
    void EnsureValidState();

protected:
    // Called after `toggle` was turned on and the others off.
    virtual void OnToggleTurnedOn(Toggle& toggle, bool notify);

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    [[nodiscard]] bool AnyOtherOn(const Toggle& toggle) const;
    void Compact() const;

    // A member that leaves only empties its place (a list of many rows joins and leaves in linear
    // time); the places are closed up before the members are next read.
    mutable std::vector<Toggle*> toggles_;
    mutable std::unordered_map<const Toggle*, std::size_t> places_;
    bool allowSwitchOff_ = false;
};

} // namespace engine::ui
