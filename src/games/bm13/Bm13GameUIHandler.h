#pragma once

#include "games/bm02/Bm02GameUIHandler.h"

namespace Games::BM13 {

// The same waiting screen, question (BM02's table and key) and answer buttons as BM02.
class Bm13GameUIHandler : public BM02::Bm02GameUIHandler {};

} // namespace Games::BM13
