#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM11 {

// BM11's system bar is the family's model.
class Bm11SystemUIHandler : public Common::System::GameSystemUIHandler {};

} // namespace Games::BM11
