#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM15 {

// BM15's system bar: the family's model without the log of the session's seconds.
class Bm15SystemUIHandler : public Common::System::GameSystemUIHandler {
public:
    Bm15SystemUIHandler() { style = Common::System::SystemBarStyle::WithoutSecondsLog(); }
};

} // namespace Games::BM15
