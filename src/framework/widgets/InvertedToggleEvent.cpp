#include "widgets/InvertedToggleEvent.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Toggle.h"

namespace MainApplication {

void InvertedToggleEvent::Awake() {
    if (!toggle) toggle = GetComponent<engine::ui::Toggle>();
}

void InvertedToggleEvent::OnEnable() {
    if (toggle) listener_ = toggle->onValueChanged.AddListener([this](bool on) { OnToggleValueChanged(on); });
}

void InvertedToggleEvent::OnDisable() {
    if (toggle && listener_ != 0) toggle->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

void InvertedToggleEvent::OnToggleValueChanged(bool on) {
    if (on) onValueToggleIsOn.Invoke();
    onValueChangedInverse.Invoke(!on);
}

} // namespace MainApplication
