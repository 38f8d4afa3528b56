#pragma once

namespace MainApplication {

// Tells a phone from a tablet by the screen's aspect ratio.
class DeviceTypeChecker {
public:
    DeviceTypeChecker() = delete;

    enum class ENUM_Device_Type { Tablet = 0, Phone = 1 };

    static constexpr float kPhoneAspect = 1.5f;

    // Set by every GetDeviceType call: whether the aspect ratio is below 1.5.
    static inline bool IsLandscape = false;

    // Of the current screen.
    static ENUM_Device_Type GetDeviceType();
    // A screen with a zero side counts as a tablet.
    static ENUM_Device_Type GetDeviceType(float screenWidth, float screenHeight);
    // 0 when dpi is not positive.
    static float DeviceDiagonalSizeInInches(float screenWidth, float screenHeight, float dpi);
};

} // namespace MainApplication
