#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/NotCopied.h"

namespace engine::ui {
class CanvasScaler;
}

namespace MainApplication {

// Keeps the canvas scaler on its object matching the height on phones and the width on tablets.
class CanvasMatchHandler : public engine::ComponentT<CanvasMatchHandler> {
public:
    static constexpr const char* kMissingScalerError = "Canvas component is required";

    void Update() override;
    void UpdateScalerMatchWayByDevice();

private:
    // The missing scaler is reported once until it comes back, not sixty times a second.
    engine::ui::NotCopied<bool> reportedMissing_;
};

} // namespace MainApplication
