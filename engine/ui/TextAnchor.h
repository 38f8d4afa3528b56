#pragma once

#include "engine/render/DrawList.h"

namespace engine::ui {

// The nine placements of text in its rectangle and of laid-out children in a layout group.
using TextAnchor = render::TextAlign;

} // namespace engine::ui
