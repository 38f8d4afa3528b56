#pragma once

#include <string>
#include <vector>

class GameDataScriptableObject;

namespace calibration {

// A game's score bands: the result's comment thresholds and the radar's full score.
struct Bands {
    int good = 0;
    int excellent = 0;
    int superb = 0;
    int maximumScore = 0;

    static Bands Of(const GameDataScriptableObject& gameData);
};

// The bands the two stated players call for: Excellent at the good player's median, Good at half of it,
// MaximumScore at the flawless player's median and Superb halfway between the two medians.
Bands TargetBands(int goodPlayerMedian, int flawlessMedian);

// One line per band further than `tolerance` (a share of the target) from its target.
std::vector<std::string> Drifts(const Bands& shipped, const Bands& target, double tolerance);

// The middle score (the lower middle of an even count); 0 for none.
int Median(std::vector<int> scores);

} // namespace calibration
