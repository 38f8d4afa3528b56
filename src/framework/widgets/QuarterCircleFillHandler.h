#pragma once

#include "framework/widgets/CircleFillHandler.h"

namespace KORVANTIS_UIPackage {

// A quarter-ring gauge: a fillValue of 100 fills a quarter turn.
class QuarterCircleFillHandler : public engine::ComponentT<QuarterCircleFillHandler, CircleFillHandler> {
protected:
    [[nodiscard]] float FullShare() const override { return 0.25f; }
};

} // namespace KORVANTIS_UIPackage
