#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM03 {

// BM03's system bar is the family's model.
class Bm03SystemUIHandler : public Common::System::GameSystemUIHandler {};

} // namespace Games::BM03
