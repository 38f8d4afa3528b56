#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM08 {

// BM08's system bar is the family's model.
class Bm08SystemUIHandler : public Common::System::GameSystemUIHandler {};

} // namespace Games::BM08
