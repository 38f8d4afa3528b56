#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM07 {

// BM07's system bar behaves as the family's model.
class Bm07SystemUIHandler : public Common::System::GameSystemUIHandler {};

} // namespace Games::BM07
