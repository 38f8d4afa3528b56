#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace engine::ui {

// What a click at a point did (or, for a probe, would do).
struct ClickResult {
    // The topmost raycast target under the point.
    GameObject* hit = nullptr;
    // The object whose click handler took (or would take) the click.
    GameObject* receiver = nullptr;
    bool pressed = false;
    // Why nothing was pressed; empty when something was.
    std::string reason;
};

} // namespace engine::ui
