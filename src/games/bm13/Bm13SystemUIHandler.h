#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM13 {

// BM13's system bar is the family's model.
class Bm13SystemUIHandler : public Common::System::GameSystemUIHandler {};

} // namespace Games::BM13
