/*
 * Holds an on/off state, shows it by enabling a graphic, and lets an enabled group veto or extend
 * a change. Clicks and both setters go through Set, while joining and leaving keep the group's
 * member list in step with group_.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/TapFeedback.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

Toggle::Toggle(const Toggle& other)
    : ComponentT<Toggle, Selectable>(other), onValueChanged(other.onValueChanged), isOn_(other.isOn_),
      group_(other.group_), graphic_(other.graphic_) {}

Toggle::~Toggle() {
    if (group_) group_->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->Unregister(*this);
    group_ = group;
    if (group_) group_->Register(*this);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    const bool groupRules = group_ && group_->enabled();
    if (!value && groupRules && !group_->allowSwitchOff() && !group_->AnyOtherOn(*this)) return;
    // Stored before the group is told, so that members being turned off can already count this one
    // as on.
    isOn_ = value;
    ShowState();
    if (value && groupRules) group_->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
    if (graphic_ && graphic_->enabled() != isOn_) graphic_->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    const bool was = isOn_;
    SetIsOn(!isOn_);
    // Compared with the earlier state because Set may refuse, as when the last toggle on is
    // clicked in a group without switching off.
    if (isOn_ != was) TapFeedback::controlChanged.Raise(gameObject());
}

void Toggle::OnInstantiated() {
    if (group_) group_->Register(*this);
}

} // namespace engine::ui
