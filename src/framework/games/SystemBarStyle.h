#pragma once

namespace Games::Common::System {

// How one game's system bar differs from the family's model.
struct SystemBarStyle {
    enum class SecondsLog { Warning, Info, None };

    // Where the session's total seconds are logged when the countdown starts.
    SecondsLog secondsLog = SecondsLog::Warning;
    // The score climbs to a new value by ten points a second of game time instead of jumping.
    bool countUpFraction = false;

    [[nodiscard]] static SystemBarStyle Model() { return {}; }
    [[nodiscard]] static SystemBarStyle WithoutSecondsLog() { return {SecondsLog::None, false}; }
    [[nodiscard]] static SystemBarStyle SecondsAsInfo() { return {SecondsLog::Info, false}; }
    [[nodiscard]] static SystemBarStyle CountUp() { return {SecondsLog::None, true}; }
};

} // namespace Games::Common::System
