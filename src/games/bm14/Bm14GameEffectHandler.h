#pragma once

#include "games/bm11/Bm11GameEffectHandler.h"

namespace Games::BM14 {

// BM11's row, marks and all-correct mark; BM14 has one card back for the row and the buttons.
class Bm14GameEffectHandler : public BM11::Bm11GameEffectHandler {};

} // namespace Games::BM14
