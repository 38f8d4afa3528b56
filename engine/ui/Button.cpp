/*
 * Turns a tap into onClick, and raises the shared pressed event only if it fired.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

bool Button::Press() {
    if (!IsActive() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (Press()) pressed.Raise(*this);
}

} // namespace engine::ui
