/*
 * Passes each click it receives on to the onPointerClick listeners.
 */
#include "engine/ui/PointerClickTrigger.h"

namespace engine::ui {

void PointerClickTrigger::OnPointerClick(const PointerEventData& event) {
    onPointerClick.Invoke(event);
}

} // namespace engine::ui
