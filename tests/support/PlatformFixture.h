#pragma once

#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

#include <chrono>
#include <filesystem>
#include <functional>

namespace support {

// An engine fixture with the device services hooked into the frame loop, a fresh data folder and
// the shipped settings; notifications, bridge and content start empty.
class PlatformFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] const std::filesystem::path& dataFolder() const { return dataFolder_; }
    [[nodiscard]] const ScratchFolder& scratch() const { return scratch_; }

    // Runs frames until the predicate holds, pausing briefly between frames so that work on other
    // threads (the fake backend) can happen. The real-time limit only stops a broken test.
    bool RunUntilReal(const std::function<bool()>& predicate,
                      std::chrono::milliseconds limit = std::chrono::seconds(20));

private:
    static void ResetServices();

    ScratchFolder scratch_;
    std::filesystem::path dataFolder_;
};

} // namespace support
