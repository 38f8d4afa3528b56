#pragma once

#include "support/AppFixture.h"

namespace support {

// The whole app on its shipped assets, settings and texts, every scene registered, offline, with a
// fresh data folder: the start of a test that walks the app's own screens.
class ShippedAppFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the app and goes on as a guest, as a new user's first tap does.
    void StartAsGuest();
};

} // namespace support
