#pragma once

#include <string_view>

namespace calibration {

// A stated player the bands are sized for. Answer games wait answerDelay after a topic opens, then
// answer right with probability accuracy; whack and tap games look every lookInterval seconds and hit
// hitsPerLook targets per look.
struct PlayerModel {
    std::string_view name;
    double answerDelay = 0;
    double accuracy = 1;
    double lookInterval = 0;
    int hitsPerLook = 1;
};

inline constexpr PlayerModel kGoodPlayerOf75{"a good player of 75", 1.5, 0.9, 1.2, 1};
inline constexpr PlayerModel kFlawlessAndFast{"flawless and fast", 0.6, 1.0, 0.6, 1};

} // namespace calibration
