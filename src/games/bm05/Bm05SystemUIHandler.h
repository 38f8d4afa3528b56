#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM05 {

// BM05's system bar is the family's model.
class Bm05SystemUIHandler : public Common::System::GameSystemUIHandler {};

} // namespace Games::BM05
