#pragma once

#include "core/AnswerLevel.h"
#include "core/SystemUtility.h"

#include "engine/routine/Routine.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioMixerGroup;
} // namespace engine

class PlayerConfigureScriptableObject;
namespace Common {
class ISessionRecordUploader;
}

// One game's design-time settings and the answers of its running session. One object per game, shared
// by every scene that reaches it, so a session's values stay in it until the next initialisation.
class GameDataScriptableObject {
public:
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    Common::ISessionRecordUploader* networkSourceRequester = nullptr;
    engine::AudioMixerGroup* AudioMixerGroup = nullptr;
    const engine::AudioClip* BGM = nullptr;
    SystemUtility::TrainingAbilityType TrainingAbilityType = SystemUtility::TrainingAbilityType::Reaction;
    bool IsAIRecommended = false;
    std::chrono::system_clock::time_point training_date{};
    int answer_score = 0;
    int timeLevel = 0;
    int difficultyLevel = 1;
    std::vector<AnswerLevel> ans_level;
    int scoreGap = 0;
    int Good = 500;
    int Excellent = 1050;
    int Superb = 2100;
    std::string guideSceneName;
    std::string trainingType;
    std::string commentSceneName;
    bool enableChangeDifficulty = false;
    int maxDifficulty = 10;
    int minDifficulty = 1;
    int defaulDifficulty = 1;
    bool enableChangeTime = true;
    int maxTime = 10;
    int minTime = 1;
    int defaulTime = 1;
    // The game's own design values (spawn times, bonus rules, sizes), by name, from the asset's
    // "designValues"; each game reads the ones it knows.
    std::map<std::string, double, std::less<>> designValues;

    [[nodiscard]] std::chrono::seconds limitTime() const { return std::chrono::seconds(timeLevel * 60LL); }
    [[nodiscard]] float GamePromptTime() const { return _GamePromptTime; }
    void SetGamePromptTime(float seconds) { _GamePromptTime = seconds; }
    [[nodiscard]] int MaximumScore() const { return _MaximumScore; }
    void SetMaximumScore(int score) { _MaximumScore = score; }

    // The named design value, or the fallback when the asset does not set it.
    [[nodiscard]] double DesignValue(std::string_view name, double fallback) const;

    // A course item keeps the length and difficulty the course gave it; anything else gets the defaults.
    void InitializeGameSettings();
    // A new session: its start is now and its answers are gone.
    void InitializeGameTrainingData();

    // The difficulty of the last level; maxDifficulty before any level exists.
    [[nodiscard]] int GetDifficulty() const;
    [[nodiscard]] int GerFraction() const;
    [[nodiscard]] int GetTotalTopicCount() const;
    [[nodiscard]] int GetTotalAnswerCorrectCount() const;
    // "{difficulty}, {correct count}" per level, run together without a separator: "1, 22, 1".
    [[nodiscard]] std::string GetAnsLevelCombineString() const;
    // "{difficulty}, {seconds}" per correct answer, run together: "1, 1.51, 0.752, 1.25".
    [[nodiscard]] std::string GetAnsTimeCombineString() const;

    // Stores the finished session (record, report, goals, month mark, course item, upload); the
    // caller runs the routine and waits for its end. The session is copied when the routine starts.
    // allWritten, when given, tells the caller at the end whether every file of the save reached the disk.
    [[nodiscard]] engine::Routine SaveData(bool* allWritten = nullptr) const;
    // Marks this game done in today's downloaded course; run by SaveData.
    [[nodiscard]] engine::Routine SetCompleteToDownloadedOfflineCourse() const;

private:
    void StartGameMusic() const;

    float _GamePromptTime = 0.0f;
    int _MaximumScore = 0;
};
