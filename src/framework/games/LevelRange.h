#pragma once

namespace Games::Common {

// The difficulty span of a game's settings asset. A session starts inside it, rises only while below
// its top and falls only while above its floor, which is never below level 1.
struct LevelRange {
    int minimum = 1;
    int maximum = 10;

    // A range whose bounds are swapped in the asset still yields a level: the minimum wins.
    [[nodiscard]] int Clamp(int level) const {
        if (level > maximum) level = maximum;
        if (level < minimum) level = minimum;
        return level;
    }
    [[nodiscard]] bool CanRiseFrom(int level) const { return level < maximum; }
    [[nodiscard]] bool CanFallFrom(int level) const { return level > floor(); }
    [[nodiscard]] int floor() const { return minimum > 1 ? minimum : 1; }
};

} // namespace Games::Common
