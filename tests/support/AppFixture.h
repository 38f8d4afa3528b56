#pragma once

#include "app/AssetDatabase.h"

#include "engine/net/Reachability.h"

#include "support/PlatformFixture.h"

#include <memory>
#include <string>

namespace support {

// A platform fixture that opens the app as the launcher does before "Root": stored preferences in the
// data folder, the shipped texts and assets, every scene registered.
class AppFixture : public PlatformFixture {
protected:
    // Call after PlatformFixture::SetUp; the assets reach the backend at `baseUrl` ("" for none).
    void OpenApp(engine::net::NetworkReachability reachability, const std::string& baseUrl);
    // Call after PlatformFixture::TearDown, once the scenes are gone.
    void CloseApp();

    std::unique_ptr<AssetDatabase> assets;
};

} // namespace support
