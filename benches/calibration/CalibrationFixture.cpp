#include "calibration/CalibrationFixture.h"

#include "calibration/BotTaps.h"

#include "app/AssetDatabase.h"
#include "games/GameScenes.h"
#include "support/TrainingResultProbe.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Paths.h"
#include "engine/time/Time.h"

#include <random>
#include <string>

namespace calibration {

namespace {

// Beyond the session's own length: the countdown before the first topic and the switch to the result.
constexpr double kSessionMarginSeconds = 60;

bool ResultShown() {
    return engine::SceneManager::IsLoaded(support::TrainingResultProbe::kSceneName);
}

// The bot reads the game scene's objects only while that scene runs.
bool CanAct(GameBot& bot, const std::string& tag) {
    return engine::SceneManager::IsLoaded(tag) && !ResultShown() && bot.CanAct();
}

} // namespace

CalibrationFixture::CalibrationFixture() = default;
CalibrationFixture::~CalibrationFixture() = default;

void CalibrationFixture::SetUp() {
    GameSessionFixture::SetUp();
    engine::Log::SetEchoToStderr(false);
}

void CalibrationFixture::TearDown() {
    GameSessionFixture::TearDown();
    assets_.reset();
    engine::Log::SetEchoToStderr(true);
}

SessionScore CalibrationFixture::PlaySession(const BotEntry& entry, const PlayerModel& player,
                                             std::uint32_t seed) {
    Restart();
    engine::Random::Seed(seed);
    LoadShippedAssets();
    gameData_ = assets_->FindGameData(entry.tag);
    if (!gameData_) {
        ADD_FAILURE() << entry.tag << ": no shipped asset";
        return {};
    }
    if (!StartFromGuide(entry)) return {};
    auto bot = entry.make();
    bot->Start();
    PlayUntilResult(entry.tag, *bot, player, seed);
    SessionScore result;
    result.reachedResult = ResultShown();
    result.score = gameData_->GerFraction();
    result.answers = gameData_->GetTotalTopicCount();
    result.rightAnswers = gameData_->GetTotalAnswerCorrectCount();
    return result;
}

std::vector<SessionScore> CalibrationFixture::PlaySessions(const BotEntry& entry, const PlayerModel& player,
                                                           int sessions) {
    std::vector<SessionScore> scores;
    for (int seed = 1; seed <= sessions; ++seed)
        scores.push_back(PlaySession(entry, player, static_cast<std::uint32_t>(seed)));
    return scores;
}

void CalibrationFixture::LoadShippedAssets() {
    // Screens keep pointers into the database, so the old one goes only after the registry is cleared.
    assets_ = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
    RegisterGameScenes(*assets_);
}

bool CalibrationFixture::StartFromGuide(const BotEntry& entry) {
    gameData_->InitializeGameSettings();
    LoadSingle(gameData_->guideSceneName);
    RunFrames(1);
    if (!TapPath("btn_start")) {
        ADD_FAILURE() << entry.tag << ": the guide has no start button";
        return false;
    }
    if (!WaitForScene(entry.tag)) {
        ADD_FAILURE() << entry.tag << ": the game scene did not load from the guide";
        return false;
    }
    RunFrames(2);
    return true;
}

void CalibrationFixture::PlayUntilResult(const std::string& tag, GameBot& bot, const PlayerModel& player,
                                         std::uint32_t seed) {
    // The player's own dice, apart from the game's draws, so a seed gives the same topics to both players.
    std::mt19937 dice(seed * 7919u + 17u);
    std::bernoulli_distribution right(player.accuracy);
    const double end = engine::Time::unscaledTime() + gameData_->timeLevel * 60.0 + kSessionMarginSeconds;
    const auto secondsLeft = [end] { return end - engine::Time::unscaledTime(); };

    if (bot.pace() == Pace::Look) {
        // Looks keep their beat: the frames a hit takes come out of the wait for the next look.
        double nextLook = engine::Time::unscaledTime();
        while (!ResultShown() && secondsLeft() > 0) {
            nextLook += player.lookInterval;
            RunUntil([nextLook] { return engine::Time::unscaledTime() >= nextLook; }, player.lookInterval);
            for (int hit = 0; hit < player.hitsPerLook && CanAct(bot, tag); ++hit) {
                bot.Act(right(dice));
                RunFrames(1);
            }
        }
        return;
    }
    while (!ResultShown() && secondsLeft() > 0) {
        if (!RunUntil([&] { return ResultShown() || CanAct(bot, tag); }, secondsLeft()) || ResultShown())
            return;
        RunSeconds(player.answerDelay);
        if (ResultShown()) return;
        // The topic may have gone while the player thought (a time-out, a passing target).
        if (!CanAct(bot, tag)) continue;
        bot.Act(right(dice));
        RunFrames(1);
    }
}

} // namespace calibration
