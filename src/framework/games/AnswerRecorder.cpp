/*
 * Files each answer under its difficulty in the settings asset's list of levels. Lookups scan from
 * the front, so the earliest entry of a difficulty receives its answers.
 */
#include "framework/games/AnswerRecorder.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace Games::Common {

namespace {

// The pointer leads into the vector, so opening another level may invalidate it.
AnswerLevel* FirstLevel(GameDataScriptableObject& gameData, int difficulty) {
    auto found =
        std::find_if(gameData.ans_level.begin(), gameData.ans_level.end(),
                     [difficulty](const AnswerLevel& level) { return level.difficulty == difficulty; });
    return found == gameData.ans_level.end() ? nullptr : &*found;
}

} // namespace

// Appends without looking for an existing entry; OpenLevelIfMissing is the variant that checks.
void AnswerRecorder::OpenLevel(GameDataScriptableObject& gameData, int difficulty) {
    gameData.ans_level.push_back(AnswerLevel{difficulty, {}});
}

void AnswerRecorder::OpenLevelIfMissing(GameDataScriptableObject& gameData, int difficulty) {
    if (!HasLevel(gameData, difficulty)) OpenLevel(gameData, difficulty);
}

bool AnswerRecorder::HasLevel(const GameDataScriptableObject& gameData, int difficulty) {
    return std::any_of(gameData.ans_level.begin(), gameData.ans_level.end(),
                       [difficulty](const AnswerLevel& level) { return level.difficulty == difficulty; });
}

const AnswerElement& AnswerRecorder::Record(GameDataScriptableObject& gameData, int difficulty,
                                            bool isCorrect, double seconds, int score) {
    AnswerLevel* level = FirstLevel(gameData, difficulty);
    if (!level) {
        engine::Log::Error("沒有難度 " + std::to_string(difficulty) + " 的作答紀錄，已補上");
        OpenLevel(gameData, difficulty);
        // Taken anew from the back, where OpenLevel has just put it.
        level = &gameData.ans_level.back();
    }
    auto& answers = level->answerElementList;
    // The number is worked out before the append: with two answers stored, the third gets 3.
    answers.push_back(
        AnswerElement{static_cast<int>(answers.size()) + 1, isCorrect, static_cast<float>(seconds), score});
    // The reference holds until the next append to this level.
    return answers.back();
}

} // namespace Games::Common
