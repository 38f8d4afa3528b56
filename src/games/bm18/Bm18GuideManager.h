#pragma once

#include "framework/games/SliderGuideManager.h"

namespace Games::BM18 {

// BM18's guide: the slider board, and an introduction page that only swaps with the lobby.
class Bm18GuideManager : public Common::SliderGuideManager {};

} // namespace Games::BM18
