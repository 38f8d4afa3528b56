/*
 * Reads the question bank from JSON and draws random questions from it by level. LoadBank turns
 * both a missing text and an unreadable one into an empty bank, so failure only shows when
 * GetNewTopicData returns nothing. A draw first settles which level can supply questions, then
 * picks among that level's entries.
 */
#include "games/bm15/TopicData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/TextResources.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Games::BM15 {

std::optional<std::vector<BM15_Question>> TopicData::Parse(std::string_view text) {
    // With exceptions off, broken JSON yields a discarded value, which is not an array and so
    // takes the same error path as a wrong top-level type.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) {
        engine::Log::Error("題庫 bm15-topic-list 不是題目的清單");
        return std::nullopt;
    }
    std::vector<BM15_Question> questions;
    for (const auto& item : json) {
        // Each contains check must come before the lookup, since operator[] on a const object
        // requires the key to exist. One bad entry is skipped and the rest of the bank still
        // loads.
        if (!item.is_object() || !item.contains("Level") || !item["Level"].is_number_integer() ||
            !item.contains("Question") || !item["Question"].is_string() || !item.contains("RealValue") ||
            !item["RealValue"].is_number_integer()) {
            engine::Log::Error("題庫 bm15-topic-list 有一題無法讀取，略過");
            continue;
        }
        BM15_Question question;
        question.Level = item["Level"].get<int>();
        question.Question = item["Question"].get<std::string>();
        question.RealValue = item["RealValue"].get<int>();
        questions.push_back(std::move(question));
    }
    return questions;
}

TopicData TopicData::LoadBank() {
    const auto text = engine::TextResources::Load(kBankName);
    if (!text) return TopicData({});
    return TopicData(Parse(*text).value_or(std::vector<BM15_Question>{}));
}

bool TopicData::HasLevel(int level) const {
    return std::any_of(bM15_QuestionList.begin(), bM15_QuestionList.end(),
                       [level](const BM15_Question& q) { return q.Level == level; });
}

// With questions at levels 1, 3 and 6, asking for 5 gives 3, and asking for 0 gives 1 because
// nothing lies below it.
std::optional<int> TopicData::LevelDrawnFor(int level) const {
    if (HasLevel(level)) return level;
    std::optional<int> lower, higher;
    for (const auto& question : bM15_QuestionList) {
        if (question.Level < level && (!lower || question.Level > *lower)) lower = question.Level;
        if (question.Level > level && (!higher || question.Level < *higher)) higher = question.Level;
    }
    return lower ? lower : higher;
}

std::optional<BM15_Question> TopicData::GetNewTopicData(int level) const {
    const auto drawn = LevelDrawnFor(level);
    if (!drawn) {
        engine::Log::Error("題庫沒有任何題目，無法出題");
        return std::nullopt;
    }
    if (*drawn != level)
        engine::Log::Warning("題庫沒有難度 " + std::to_string(level) + " 的題目，改用難度 " +
                             std::to_string(*drawn));
    std::vector<const BM15_Question*> candidates;
    for (const auto& question : bM15_QuestionList)
        if (question.Level == *drawn) candidates.push_back(&question);
    // The list cannot be empty here, as LevelDrawnFor only returns a level that some question has.
    // The question is copied, so the edits below leave the bank unchanged.
    auto question =
        *candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // Filed under the level it was drawn for, so its record and the digit row follow that level.
    question.Level = level;
    // The answer is what brings RealValue up to 5: a RealValue of 2 gives 3.
    question.AnswerNumber = 5 - question.RealValue;
    return question;
}

} // namespace Games::BM15
