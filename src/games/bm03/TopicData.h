#pragma once

#include "games/bm03/HandSignalType.h"

#include <functional>

namespace Games::BM03 {

// One topic: two hands, each a sign in a colour, and the colour of the winning hand (None on a tie).
struct TopicData {
    // A whole number in [min, maxExclusive).
    using Draw = std::function<int(int min, int maxExclusive)>;

    HandSignalType leftHandSignalType = HandSignalType::Paper;
    HandSignalType rightHandSignalType = HandSignalType::Paper;
    HandSignalColorType leftHandColor = HandSignalColorType::LightBlue;
    HandSignalColorType rightHandColor = HandSignalColorType::LightBlue;
    HandSignalColorType answerColor = HandSignalColorType::None;

    [[nodiscard]] static Draw FromEngineRandom();
    // Draws left sign, right sign, left colour, right colour, in that order, then finds the answer.
    [[nodiscard]] static TopicData Make(const Draw& draw);
    [[nodiscard]] static HandSignalType GetRandomHandSignalType(const Draw& draw);
    [[nodiscard]] static HandSignalColorType GetRandomHandSignalColorType(const Draw& draw);
    // Paper beats stone, scissors beat paper, stone beats scissors; equal signs tie.
    [[nodiscard]] static bool Beats(HandSignalType a, HandSignalType b);
    void FindAnswer();
};

} // namespace Games::BM03
