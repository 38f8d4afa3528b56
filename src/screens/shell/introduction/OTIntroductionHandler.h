#pragma once

#include "screens/shell/introduction/AutoScrollPageHandler.h"

namespace MainApplication {

// The page of the scene "OTIntroduction".
class OTIntroductionHandler : public engine::ComponentT<OTIntroductionHandler, AutoScrollPageHandler> {};

} // namespace MainApplication
