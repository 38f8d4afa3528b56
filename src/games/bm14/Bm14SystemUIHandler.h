#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM14 {

// BM14's system bar is the family's model.
class Bm14SystemUIHandler : public Common::System::GameSystemUIHandler {};

} // namespace Games::BM14
