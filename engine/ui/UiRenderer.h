#pragma once

#include "engine/render/DrawList.h"

namespace engine::ui {

// Turns the loaded scenes into the frame's draw commands (see UiFrame for the order).
class UiRenderer {
public:
    // Appends to `list`.
    static void BuildDrawList(render::DrawList& list);
};

} // namespace engine::ui
