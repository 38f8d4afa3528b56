#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM10 {

// BM10's system bar is the family's model.
class Bm10SystemUIHandler : public Common::System::GameSystemUIHandler {};

} // namespace Games::BM10
