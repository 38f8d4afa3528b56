#pragma once

#include "framework/games/SliderGuideManager.h"

namespace Games::BM04 {

// BM04's guide: the slider board, and an introduction page that only swaps with the lobby.
class Bm04GuideManager : public Common::SliderGuideManager {};

} // namespace Games::BM04
