#pragma once

namespace engine::ui {

// Where a built element hangs in its parent.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Stretch };

} // namespace engine::ui
