#pragma once

#include "framework/games/StarBoardGuideManager.h"

namespace Games::BM12 {

// BM12's guide: the star board, and an introduction page that only swaps with the lobby.
class Bm12GuideManager : public Common::StarBoardGuideManager {};

} // namespace Games::BM12
