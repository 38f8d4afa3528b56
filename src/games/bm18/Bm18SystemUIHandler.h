#pragma once

#include "framework/games/GameSystemUIHandler.h"

namespace Games::BM18 {

// BM18's system bar: the family's model, logging the session's seconds as information.
class Bm18SystemUIHandler : public Common::System::GameSystemUIHandler {
public:
    Bm18SystemUIHandler() { style = Common::System::SystemBarStyle::SecondsAsInfo(); }
};

} // namespace Games::BM18
