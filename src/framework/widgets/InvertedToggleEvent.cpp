#include "framework/widgets/InvertedToggleEvent.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Toggle.h"

namespace MainApplication {

void InvertedToggleEvent::Awake() {
    if (!toggle) toggle = GetComponent<engine::ui::Toggle>();
}

void InvertedToggleEvent::OnEnable() {
    if (toggle) toggle->onValueChanged.Subscribe(*this, [this](bool on) { OnToggleValueChanged(on); });
}

void InvertedToggleEvent::OnToggleValueChanged(bool on) {
    // When the toggle turns on, this event comes first and the inverse event follows with false.
    if (on) onValueToggleIsOn.Invoke();
    onValueChangedInverse.Invoke(!on);
}

} // namespace MainApplication
