#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM04 {

// BM04's system bar is the family's model.
class Bm04SystemUIHandler : public Common::System::GameSystemUIHandler {};

} // namespace Games::BM04
