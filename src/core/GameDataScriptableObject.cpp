#include "core/GameDataScriptableObject.h"

#include "core/AudioMixerController.h"
#include "core/SessionRecordSaver.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/time/Time.h"

void GameDataScriptableObject::InitializeGameSettings() {
    engine::Log::Info("InitializeGameSettings " + trainingType);
    if (!IsAIRecommended) {
        timeLevel = defaulTime;
        difficultyLevel = defaulDifficulty;
    }
    StartGameMusic();
}

void GameDataScriptableObject::InitializeGameTrainingData() {
    training_date = engine::Time::Now();
    for (auto& level : ans_level)
        level.Clear();
    ans_level.clear();
    StartGameMusic();
}

double GameDataScriptableObject::DesignValue(std::string_view name, double fallback) const {
    const auto found = designValues.find(name);
    return found == designValues.end() ? fallback : found->second;
}

int GameDataScriptableObject::GetDifficulty() const {
    return ans_level.empty() ? maxDifficulty : ans_level.back().difficulty;
}

int GameDataScriptableObject::GerFraction() const {
    int total = 0;
    for (const auto& level : ans_level)
        for (const auto& answer : level.answerElementList)
            total += answer.score;
    return total;
}

int GameDataScriptableObject::GetTotalTopicCount() const {
    int count = 0;
    for (const auto& level : ans_level)
        count += static_cast<int>(level.answerElementList.size());
    return count;
}

int GameDataScriptableObject::GetTotalAnswerCorrectCount() const {
    int count = 0;
    for (const auto& level : ans_level)
        for (const auto& answer : level.answerElementList)
            count += answer.isAnsCorrect ? 1 : 0;
    return count;
}

std::string GameDataScriptableObject::GetAnsLevelCombineString() const {
    std::string combined;
    for (const auto& level : ans_level) {
        int correct = 0;
        for (const auto& answer : level.answerElementList)
            correct += answer.isAnsCorrect ? 1 : 0;
        combined += engine::Format::Template("{0}, {1}", level.difficulty, correct);
    }
    return combined;
}

std::string GameDataScriptableObject::GetAnsTimeCombineString() const {
    std::string combined;
    for (const auto& level : ans_level)
        for (const auto& answer : level.answerElementList)
            if (answer.isAnsCorrect)
                combined += engine::Format::Template("{0}, {1}", level.difficulty, answer.millisecond);
    return combined;
}

void GameDataScriptableObject::StartGameMusic() const {
    auto* player = AudioMixerController::Instance();
    if (!player) return;
    engine::Log::Info("Set Game Music");
    engine::Log::Info(AudioMixerGroup ? AudioMixerGroup->name() : std::string("(default group)"));
    player->SetGroupOrDefault(AudioMixerGroup);
    player->StartFadeInWithDefaultOrParameter("Games_Volume", BGM);
}

engine::Routine GameDataScriptableObject::SaveData(bool* allWritten) const {
    return SessionRecordSaver::SaveData(*this, allWritten);
}

engine::Routine GameDataScriptableObject::SetCompleteToDownloadedOfflineCourse() const {
    return SessionRecordSaver::SetCompleteToDownloadedOfflineCourse(trainingType, *playerConfigure);
}
