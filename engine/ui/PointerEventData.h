#pragma once

#include "engine/ui/Vector2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// One pointer's state as handlers see it. Positions are logical screen points (origin top-left, y down).
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    // The topmost raycast target under the pointer, and the object that took the press.
    GameObject* hit = nullptr;
    GameObject* pointerPress = nullptr;
    bool dragging = false;
};

} // namespace engine::ui
