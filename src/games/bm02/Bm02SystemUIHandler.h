#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM02 {

// BM02's system bar: the family's model without the log of the session's seconds.
class Bm02SystemUIHandler : public Common::System::GameSystemUIHandler {
public:
    Bm02SystemUIHandler() { style = Common::System::SystemBarStyle::WithoutSecondsLog(); }
};

} // namespace Games::BM02
