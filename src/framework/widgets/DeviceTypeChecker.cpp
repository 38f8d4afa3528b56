#include "framework/widgets/DeviceTypeChecker.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace MainApplication {

DeviceTypeChecker::ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
    const auto size = engine::ui::Canvas::screenSize();
    return GetDeviceType(size.x, size.y);
}

DeviceTypeChecker::ENUM_Device_Type DeviceTypeChecker::GetDeviceType(float screenWidth, float screenHeight) {
    const float shorter = std::min(screenWidth, screenHeight);
    const float aspect = shorter > 0 ? std::max(screenWidth, screenHeight) / shorter : 1.0f;
    // 1920 by 1080 gives about 1.78, a phone; 2048 by 1536 gives about 1.33, a tablet. Exactly 1.5
    // is a phone.
    IsLandscape = aspect < kPhoneAspect;
    return IsLandscape ? ENUM_Device_Type::Tablet : ENUM_Device_Type::Phone;
}

float DeviceTypeChecker::DeviceDiagonalSizeInInches(float screenWidth, float screenHeight, float dpi) {
    if (dpi <= 0) return 0;
    return std::hypot(screenWidth / dpi, screenHeight / dpi);
}

} // namespace MainApplication
