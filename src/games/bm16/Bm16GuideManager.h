#pragma once

#include "framework/games/SliderGuideManager.h"

namespace Games::BM16 {

// BM16's guide: the slider board, and an introduction page that only swaps with the lobby.
class Bm16GuideManager : public Common::SliderGuideManager {};

} // namespace Games::BM16
