#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM06 {

// BM06's system bar is the family's model.
class Bm06SystemUIHandler : public Common::System::GameSystemUIHandler {};

} // namespace Games::BM06
