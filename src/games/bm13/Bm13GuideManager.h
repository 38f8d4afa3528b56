#pragma once

#include "games/bm02/Bm02GuideManager.h"

namespace Games::BM13 {

// The guide of BM02: the slider board and the introduction played on a tap.
class Bm13GuideManager : public BM02::Bm02GuideManager {};

} // namespace Games::BM13
