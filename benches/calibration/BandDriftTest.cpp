#include "calibration/Bands.h"
#include "calibration/BotTable.h"
#include "calibration/CalibrationFixture.h"

#include "core/GameDataScriptableObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace calibration {

namespace {

// Whole default-length sessions per player. The good player's own slips spread its scores, so its median
// needs more of them to hold within a few percent; the flawless player's vary only with the game's draws.
constexpr int kGoodPlayerSessions = 15;
constexpr int kFlawlessSessions = 3;
constexpr double kTolerance = 0.10;

struct Measured {
    int median = 0;
    int lowest = 0;
    int highest = 0;
};

Measured Summarise(const std::vector<SessionScore>& sessions) {
    std::vector<int> scores;
    for (const auto& session : sessions)
        scores.push_back(session.score);
    Measured measured{Median(scores), scores.empty() ? 0 : scores.front(), 0};
    for (int score : scores) {
        measured.lowest = std::min(measured.lowest, score);
        measured.highest = std::max(measured.highest, score);
    }
    return measured;
}

// Where a score lands among the bands, as the result's comment and the radar would show it.
std::string Landing(int score, const Bands& bands) {
    const char* comment = score >= bands.superb      ? "superb"
                          : score >= bands.excellent ? "excellent"
                          : score >= bands.good      ? "good"
                                                     : "notBad";
    const double radar = bands.maximumScore > 0 ? std::min(20.0, 20.0 * score / bands.maximumScore) : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%s, radar %.1f", comment, radar);
    return text;
}

class BandDrift : public CalibrationFixture, public ::testing::WithParamInterface<BotEntry> {};

TEST_P(BandDrift, TheShippedBandsFitWhatTheStatedPlayersReach) {
    const auto& entry = GetParam();
    const auto good = PlaySessions(entry, kGoodPlayerOf75, kGoodPlayerSessions);
    const auto flawless = PlaySessions(entry, kFlawlessAndFast, kFlawlessSessions);
    ASSERT_NE(gameData(), nullptr);
    for (const auto* sessions : {&good, &flawless})
        for (const auto& session : *sessions)
            ASSERT_TRUE(session.reachedResult) << entry.tag << ": a session did not reach the result scene";
    // A flawless player is never marked wrong: a wrong mark is a fault of the bot or of the game.
    for (const auto& session : flawless)
        EXPECT_EQ(session.rightAnswers, session.answers)
            << entry.tag << ": a flawless answer was marked wrong";

    const auto goodScores = Summarise(good);
    const auto flawlessScores = Summarise(flawless);
    const auto shipped = Bands::Of(*gameData());
    const auto target = TargetBands(goodScores.median, flawlessScores.median);
    std::printf("%s | %s: median %d (%d-%d), %s | %s: median %d (%d-%d), %s | bands %d/%d/%d/%d, "
                "called for %d/%d/%d/%d\n",
                entry.tag.c_str(), kGoodPlayerOf75.name.data(), goodScores.median, goodScores.lowest,
                goodScores.highest, Landing(goodScores.median, shipped).c_str(), kFlawlessAndFast.name.data(),
                flawlessScores.median, flawlessScores.lowest, flawlessScores.highest,
                Landing(flawlessScores.median, shipped).c_str(), shipped.good, shipped.excellent,
                shipped.superb, shipped.maximumScore, target.good, target.excellent, target.superb,
                target.maximumScore);
    EXPECT_LT(goodScores.median, flawlessScores.median)
        << entry.tag << ": the flawless player does no better";
    for (const auto& drift : Drifts(shipped, target, kTolerance))
        ADD_FAILURE() << entry.tag << ": " << drift;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, BandDrift, ::testing::ValuesIn(BotTable()),
                         [](const ::testing::TestParamInfo<BotEntry>& info) { return info.param.tag; });

} // namespace

} // namespace calibration
