/*
 * Turns game data and simulated players' scores into comparable bands and reports where the two
 * disagree. Median condenses one player's scores to a single number, TargetBands builds the wanted
 * bands from two such medians, and Drifts compares them with the bands Of reads from a game's
 * asset.
 */
#include "calibration/Bands.h"

#include "core/GameDataScriptableObject.h"

#include <algorithm>
#include <cmath>

namespace calibration {

Bands Bands::Of(const GameDataScriptableObject& gameData) {
    return {gameData.Good, gameData.Excellent, gameData.Superb, gameData.MaximumScore()};
}

Bands TargetBands(int goodPlayerMedian, int flawlessMedian) {
    // Integer division rounds down: medians 101 and 200 give 50, 101, 150 and 200.
    return {goodPlayerMedian / 2, goodPlayerMedian, (goodPlayerMedian + flawlessMedian) / 2, flawlessMedian};
}

std::vector<std::string> Drifts(const Bands& shipped, const Bands& target, double tolerance) {
    std::vector<std::string> drifts;
    const auto check = [&](const char* name, int value, int wanted) {
        // The allowance scales with the target: at tolerance 0.25 a target of 100 accepts 75 to
        // 125, while a target of 0 accepts only 0.
        if (std::abs(value - wanted) <= tolerance * std::abs(wanted)) return;
        drifts.push_back(std::string(name) + " " + std::to_string(value) + ", the players call for about " +
                         std::to_string(wanted));
    };
    check("Good", shipped.good, target.good);
    check("Excellent", shipped.excellent, target.excellent);
    check("Superb", shipped.superb, target.superb);
    check("MaximumScore", shipped.maximumScore, target.maximumScore);
    return drifts;
}

int Median(std::vector<int> scores) {
    // Must come first: size() is unsigned, so size() - 1 would wrap on an empty list.
    if (scores.empty()) return 0;
    const auto middle = scores.begin() + static_cast<std::ptrdiff_t>((scores.size() - 1) / 2);
    // Reorders the scores, which is harmless to the caller because the vector was passed by value.
    std::nth_element(scores.begin(), middle, scores.end());
    return *middle;
}

} // namespace calibration
