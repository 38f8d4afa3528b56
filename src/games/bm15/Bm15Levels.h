#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace Games::BM15 {

// The per-level tables, looked up at level - 1 (levels outside 1-10 take the nearest row).
struct Bm15Levels {
    static constexpr int kTopLevel = 10;
    // Most balls on screen at once.
    static constexpr std::array<int, kTopLevel> levelTopicAmount{3, 4, 5, 5, 6, 6, 6, 7, 8, 10};
    // Seconds a ball takes to fall the play area's height.
    static constexpr std::array<int, kTopLevel> currentLevelMoveTime{14, 14, 14, 10, 10, 8, 8, 5, 5, 5};

    static const std::vector<int> openAnswerButtons_type1;
    static const std::vector<int> openAnswerButtons_type2;
    static const std::vector<int> openAnswerButtons_type3;
    static const std::vector<int> openAnswerButtons_type4;

    [[nodiscard]] static std::size_t Index(int level) {
        return static_cast<std::size_t>(std::clamp(level, 1, kTopLevel) - 1);
    }
    [[nodiscard]] static int TopicAmount(int level) { return levelTopicAmount[Index(level)]; }
    [[nodiscard]] static int MoveTime(int level) { return currentLevelMoveTime[Index(level)]; }
    // The pause after a launch: the fall time divided by 5 in whole seconds.
    [[nodiscard]] static int LaunchPause(int level) { return MoveTime(level) / 5; }
    // The digit row and its horizontal spacing; any level outside 1-8 gets the last row.
    [[nodiscard]] static const std::vector<int>& DigitRow(int level);
    [[nodiscard]] static float ButtonSpacing(int level);
};

} // namespace Games::BM15
