#pragma once

#include "framework/games/GameRuleManager.h"
#include "framework/games/LevelUpCounter.h"
#include "games/bm18/TopicData.h"

#include <optional>

namespace Games::BM18 {

class Bm18GameEffectHandler;
class Bm18GameUIHandler;

// Most frequent fruit: fruit boards are scattered over three layers and the player presses the fruit
// shown on the most of them. A right answer tips its boards over and the next question comes behind
// the curtain; a wrong one marks the pressed fruit and the question stays. The third right answer at a
// level raises it; points grow with the level and with right answers in a row.
class Bm18GameRuleManager : public Common::GameRuleManager {
public:
    static constexpr int kRightAnswersToRise = 3;
    static constexpr double kAnswerableAfter = 0.5;
    static constexpr double kNextQuestionDelay = 1;
    static constexpr double kCurtainClosedFor = 1;

    Bm18GameUIHandler* bm18GameUIHandler = nullptr;
    Bm18GameEffectHandler* bm18GameEffectHandler = nullptr;
    // Canvas units a second a sliding board moves, drawn between the two.
    float moveMinSpeed = 60;
    float moveMaxSpeed = 90;

    void StartGame() override;
    void ChangeTopic();
    void CheckAnswer(FruitType answer);

    [[nodiscard]] const std::optional<TopicData>& currentTopicData() const { return currentTopicData_; }
    [[nodiscard]] int ConsecutiveCorrect() const { return consecutiveCorrect_; }
    [[nodiscard]] int currentLevelCorrectTimes() const { return levelUp_.count(); }
    // The points of a right answer at the level with the run of right answers it makes.
    [[nodiscard]] static int ScoreFor(int answerScore, int level, int consecutiveCorrect);

protected:
    void OnCreate() override;

private:
    engine::Routine StartWaitToAnswer();
    engine::Routine FreshTopicDelay();
    void FreshPlayerScoreData(bool isCorrect);

    std::optional<TopicData> currentTopicData_;
    Common::LevelUpCounter levelUp_{kRightAnswersToRise, false};
    int consecutiveCorrect_ = 0;
};

} // namespace Games::BM18
