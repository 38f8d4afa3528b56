#pragma once

#include "framework/games/SliderGuideManager.h"

namespace Games::BM17 {

// BM17's guide: the slider board, and an introduction page that only swaps with the lobby.
class Bm17GuideManager : public Common::SliderGuideManager {};

} // namespace Games::BM17
