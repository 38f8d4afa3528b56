#pragma once

#include "services/kit/SceneText.h"

namespace Games::Common {

// The table of the words every game's scenes share (start, score, pause, the guide's buttons).
inline constexpr Kit::SceneText kGameText{"GameCommon"};

} // namespace Games::Common
