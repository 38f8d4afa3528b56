#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM01 {

// BM01's system bar: the score counts up, no log of the seconds.
class Bm01SystemUIHandler : public Common::System::GameSystemUIHandler {
public:
    Bm01SystemUIHandler() { style = Common::System::SystemBarStyle::CountUp(); }
};

} // namespace Games::BM01
