/*
 * Names a board's slide direction; StartMove casts a drawn 0 or 1 to it.
 */
#pragma once

namespace Games::BM18 {

enum class MoveDirect { Left = 0, Right = 1 };

} // namespace Games::BM18
