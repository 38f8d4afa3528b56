#pragma once

namespace engine {

// How the device's screen behaves while the app runs: sleep time-out, target frame rate, vertical sync.
// The window applies them; headless they are only kept.
class DisplaySettings {
public:
    static constexpr int kNeverSleep = -1;

    static void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
    [[nodiscard]] static int sleepTimeout() { return sleepTimeout_; }
    [[nodiscard]] static bool neverSleeps() { return sleepTimeout_ == kNeverSleep; }

    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    [[nodiscard]] static int targetFrameRate() { return targetFrameRate_; }

    static void SetVSyncCount(int count) { vSyncCount_ = count; }
    [[nodiscard]] static int vSyncCount() { return vSyncCount_; }

private:
    static inline int sleepTimeout_ = 0;
    static inline int targetFrameRate_ = 60;
    static inline int vSyncCount_ = 1;
};

} // namespace engine
