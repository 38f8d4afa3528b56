#pragma once

#include "framework/games/SliderGuideManager.h"

namespace Games::BM05 {

// BM05's guide: the slider board, and an introduction page that only swaps with the lobby.
class Bm05GuideManager : public Common::SliderGuideManager {};

} // namespace Games::BM05
