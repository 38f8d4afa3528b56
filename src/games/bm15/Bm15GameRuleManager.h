#pragma once

#include "framework/games/GameRuleManager.h"
#include "games/bm15/BM15_Question.h"
#include "games/bm15/TopicData.h"

#include <optional>

namespace Games::BM15 {

class Bm15GameEffectHandler;
class Bm15GameUIHandler;

// Make five: balls with expressions fall; the player presses the digit that adds the oldest ball's
// value up to five. Three right answers in a row at a level raise it: more balls, faster falls and
// another digit row. Each ball is recorded once, under the level it was drawn at, timed from when it
// became the oldest open question.
class Bm15GameRuleManager : public Common::GameRuleManager {
public:
    static constexpr int kLevelUpRun = 3;

    Bm15GameUIHandler* bm15GameUIHandler = nullptr;
    Bm15GameEffectHandler* bm15GameEffectHandler = nullptr;
    int continuousCorrectAnswer_currentLevel = 0;
    int continuousCorrectAnswer = 0;

    void CreateTopicDataAndStartGame();
    void StartGame() override;
    void CheckAnswer(int answerNumber);
    // The one report of a ball leaving play: right, wrong or lost.
    void RemoveFirstTopicAndCheckAnswerButtons(bool isCorrect, const BM15_Question& topic, int score);
    void FreshPlayerScore(bool isCorrect, const BM15_Question& answerTopicData, int score);

    // 5 for the first two right answers in a row, 10 for the third, 20 from then on.
    [[nodiscard]] static int PointsFor(int runBefore);
    [[nodiscard]] const std::optional<TopicData>& topicData() const { return topicData_; }
    // The level whose digit row is shown.
    [[nodiscard]] int rowLevel() const { return rowLevel_; }

protected:
    void OnCreate() override;

private:
    engine::Routine Launch();
    void ShowDigitRow(int level);
    void SetLevelMoveTime(int level);
    [[nodiscard]] bool HasQueuedBelow(int level) const;
    [[nodiscard]] bool TimeIsUp() const;

    std::optional<TopicData> topicData_;
    int rowLevel_ = 0;
};

} // namespace Games::BM15
