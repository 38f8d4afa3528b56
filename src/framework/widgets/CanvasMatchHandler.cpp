#include "framework/widgets/CanvasMatchHandler.h"

#include "framework/widgets/DeviceTypeChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"

namespace MainApplication {

void CanvasMatchHandler::Update() {
    UpdateScalerMatchWayByDevice();
}

void CanvasMatchHandler::UpdateScalerMatchWayByDevice() {
    auto* canvasScaler = GetComponent<engine::ui::CanvasScaler>();
    if (!canvasScaler) {
        if (!*reportedMissing_) engine::Log::Error(kMissingScalerError);
        reportedMissing_ = true;
        return;
    }
    // Re-arms the report, so a scaler that goes missing again is logged once more.
    reportedMissing_ = false;
    const bool phone = DeviceTypeChecker::GetDeviceType() == DeviceTypeChecker::ENUM_Device_Type::Phone;
    canvasScaler->SetMatchWidthOrHeight(phone ? 1.0f : 0.0f);
}

} // namespace MainApplication
