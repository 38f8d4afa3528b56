#pragma once

#include "games/bm11/Bm11GameUIHandler.h"

namespace Games::BM14 {

// BM11's prompt, answer buttons and hint, with BM14's deck and texts.
class Bm14GameUIHandler : public BM11::Bm11GameUIHandler {};

} // namespace Games::BM14
