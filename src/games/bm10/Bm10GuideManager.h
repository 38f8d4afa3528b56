#pragma once

#include "framework/games/SliderGuideManager.h"

namespace Games::BM10 {

// BM10's guide: the slider board, and an introduction page that only swaps with the lobby.
class Bm10GuideManager : public Common::SliderGuideManager {};

} // namespace Games::BM10
