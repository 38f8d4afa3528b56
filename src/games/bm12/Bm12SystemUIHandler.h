#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM12 {

// BM12's system bar: the family's model without the log of the session's seconds.
class Bm12SystemUIHandler : public Common::System::GameSystemUIHandler {
public:
    Bm12SystemUIHandler() { style = Common::System::SystemBarStyle::WithoutSecondsLog(); }
};

} // namespace Games::BM12
