#pragma once

#include "framework/games/GameRuleManager.h"
#include "games/bm08/TopicData.h"

#include <optional>

namespace Games::BM08 {

class Bm08GameEffectHandler;
class Bm08GameUIHandler;

// The shell game: the gem shows in a chest for 5 s, the chests swap, then the player taps the chest
// that holds it. Every right answer raises the level (more swaps, faster) and runs a streak bonus; a
// wrong one opens the gem's chest and ends the streak. The next topic comes 3 s after an answer.
class Bm08GameRuleManager : public Common::GameRuleManager {
public:
    static constexpr int kChestAmount = 4;
    static constexpr double kShowGemSeconds = 5;
    static constexpr double kNextTopicDelay = 3;

    Bm08GameUIHandler* bm08GameUIHandler = nullptr;
    Bm08GameEffectHandler* bm08GameEffectHandler = nullptr;
    // The streak bonus: WeightedScore for every WeightedCondition right answers in a row.
    int WeightedScore = 10;
    int WeightedCondition = 2;

    void StartGame() override;
    void ChangeTopic();
    void CheckAnswer(int answer);
    // The swaps have ended: answering opens.
    void AnimationFinishCallback();

    [[nodiscard]] float GetCurrentLevelAnimationSpeed() const { return AnimationSpeedFor(currentLevel()); }
    [[nodiscard]] static float AnimationSpeedFor(int level);
    // The points of a right answer that brings the streak to `consecutive`.
    [[nodiscard]] int PointsFor(int consecutive) const;
    [[nodiscard]] int ConsecutiveCorrect() const { return consecutiveCorrect_; }
    [[nodiscard]] const std::optional<TopicData>& currentTopicData() const { return currentTopicData_; }

protected:
    void OnCreate() override;

private:
    engine::Routine StartWaitToAnswer();
    engine::Routine NextTopicLater();

    std::optional<TopicData> currentTopicData_;
    int consecutiveCorrect_ = 0;
};

} // namespace Games::BM08
