#pragma once

#include "games/bm15/BM15_Question.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Games::BM15 {

// The question bank of one session and the draw of a question at a level.
class TopicData {
public:
    static constexpr const char* kBankName = "bm15-topic-list";

    std::vector<BM15_Question> bM15_QuestionList;

    explicit TopicData(std::vector<BM15_Question> questions) : bM15_QuestionList(std::move(questions)) {}

    // The bank's JSON list; nothing (logged) when the text is not one.
    [[nodiscard]] static std::optional<std::vector<BM15_Question>> Parse(std::string_view text);
    // The built-in bank; empty (logged) when it is missing or damaged.
    [[nodiscard]] static TopicData LoadBank();

    // A question of level with its AnswerNumber set. A level without questions draws from the nearest
    // lower level that has some (logged), else the nearest higher; nothing when the bank is empty.
    [[nodiscard]] std::optional<BM15_Question> GetNewTopicData(int level) const;
    // The level a draw at level actually uses, or nothing.
    [[nodiscard]] std::optional<int> LevelDrawnFor(int level) const;

private:
    [[nodiscard]] bool HasLevel(int level) const;
};

} // namespace Games::BM15
