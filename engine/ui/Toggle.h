#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

// An on/off control. onValueChanged is raised only on a real change; in a group that does not allow
// switching off, the last toggle on cannot be turned off, and turning one on turns the others off.
class Toggle : public ComponentT<Toggle, Selectable>, public IPointerClickHandler {
public:
    Toggle() = default;
    // A copy joins its group once Instantiate has pointed it at the copied group (or the same one).
    Toggle(const Toggle& other);
    Toggle& operator=(const Toggle&) = delete;
    ~Toggle() override;

    DesignEvent<bool> onValueChanged;

    [[nodiscard]] bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    [[nodiscard]] ToggleGroup* group() const { return group_; }
    // Joining while on turns the group's other toggles off, without events.
    void SetGroup(ToggleGroup* group);
    // Shown (enabled) while the toggle is on.
    [[nodiscard]] Graphic* graphic() const { return graphic_; }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& event) override;
    void OnInstantiated() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

} // namespace engine::ui
