#pragma once

#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Raised when a tap changed a control that is not a button (a toggle turned, a switch flipped, a list
// opened), so the app can answer it as it answers a button press (Button::pressed).
class TapFeedback {
public:
    static inline Event<GameObject&> controlChanged;
};

} // namespace engine::ui
