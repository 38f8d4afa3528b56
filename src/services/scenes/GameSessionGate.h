#pragma once

#include <string>
#include <string_view>

namespace Common {

// One game at a time. While a game's scene ("bm01" .. "bm18") is loaded its session runs, and nothing
// may open a game, a guide or a coach course over it: the load is refused with a warning in the log.
// The game's own switches (back to its guide, on to its result) take its place and stay allowed.
class GameSessionGate {
public:
    [[nodiscard]] static bool IsGameScene(std::string_view scene);
    [[nodiscard]] static bool IsGuideScene(std::string_view scene);
    // The loaded game scene, or "" when no session runs.
    [[nodiscard]] static std::string RunningGame();
    // Whether loading `scene` must be refused (and then logs why). `replacing` is the scene the load takes
    // the place of, if any.
    [[nodiscard]] static bool Refuses(std::string_view scene, std::string_view replacing = {});
};

} // namespace Common
