#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM17 {

// BM17's system bar: the family's model.
class Bm17SystemUIHandler : public Common::System::GameSystemUIHandler {};

} // namespace Games::BM17
