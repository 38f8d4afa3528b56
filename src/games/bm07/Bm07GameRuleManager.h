#pragma once

#include "framework/games/GameRuleManager.h"
#include "games/bm07/CloudPlacement.h"
#include "games/bm07/TopicData.h"

#include <optional>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Games::BM07 {

class Bm07GameEffectHandler;
class Bm07GameUIHandler;

// The cloud order: a topic's clouds appear one after another, then the player taps them in that order.
// A topic is recorded once, when solved or at its first wrong tap. Solved topics build the tower and,
// three at a level, raise the level (the number of clouds); a finished tower ends the game.
class Bm07GameRuleManager : public Common::GameRuleManager {
public:
    static constexpr double kOpenAnswerDelay = 0.5;
    static constexpr double kNextTopicDelay = 1.0;
    static constexpr double kFinishedTowerDelay = 8.0;
    static constexpr int kSolvedTopicsPerLevel = 3;

    Bm07GameUIHandler* bm07GameUIHandler = nullptr;
    Bm07GameEffectHandler* bm07GameEffectHandler = nullptr;
    CloudPlacement cloudPlacement;
    std::vector<engine::RectTransform*> limitRanges;
    // Design values; the asset's "designValues" replace them.
    float cloudSpawnTime = 1.0f;
    int WeightedScore = 5;
    int WeightedCondition = 3;

    void StartGame() override;
    // A finished tower ends the game by itself.
    void StopGame() override;
    void ChangeTopic();
    void CheckAnswer(int cloudIndex);

    [[nodiscard]] int ConsecutiveCorrect() const { return consecutiveCorrect_; }
    [[nodiscard]] int allCorrectAnswer() const { return allCorrectAnswer_; }
    [[nodiscard]] const std::optional<TopicData>& topicData() const { return topicData_; }
    // Points of a solved topic with the streak so far (this topic counted).
    [[nodiscard]] int SolvedTopicScore() const;

protected:
    void OnCreate() override;

private:
    void ReadDesignValues();
    void OnRightTap(int cloudIndex);
    void OnTopicSolved();
    void OnWrongTap(int cloudIndex, int expected);
    void ApplyLevelRule();
    [[nodiscard]] bool TowerIsFinished() const;
    engine::Routine StartWaitToAnswer();
    engine::Routine NextTopicLater();
    engine::Routine FinishAfterTower();

    std::optional<TopicData> topicData_;
    int consecutiveCorrect_ = 0;
    int allCorrectAnswer_ = 0;
};

} // namespace Games::BM07
