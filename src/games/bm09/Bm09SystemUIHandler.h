#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM09 {

// BM09's system bar is the family's model.
class Bm09SystemUIHandler : public Common::System::GameSystemUIHandler {};

} // namespace Games::BM09
