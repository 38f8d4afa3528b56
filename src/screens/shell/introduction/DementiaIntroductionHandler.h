#pragma once

#include "screens/shell/introduction/AutoScrollPageHandler.h"

namespace MainApplication {

// The page of the scene "DementiaIntroduction".
class DementiaIntroductionHandler
    : public engine::ComponentT<DementiaIntroductionHandler, AutoScrollPageHandler> {};

} // namespace MainApplication
