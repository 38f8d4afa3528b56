#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public ComponentT<Button, Selectable>, public IPointerClickHandler {
public:
    DesignEvent<> onClick;
    // Raised after the onClick of every button pressed by a tap, so the app can give each press one
    // feedback (a sound) in one place.
    static inline Event<Button&> pressed;

    // What a tap does: onClick when the button is active and interactable. Returns whether it fired.
    // (onClick.Invoke() raises the event regardless, as a screen's code may.)
    bool Press();

    void OnPointerClick(const PointerEventData& event) override;
};

} // namespace engine::ui
