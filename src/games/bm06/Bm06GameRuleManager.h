#pragma once

#include "framework/games/GameRuleManager.h"
#include "framework/games/LevelUpCounter.h"
#include "games/bm06/TopicData.h"

#include <optional>

namespace Games::BM06 {

class Bm06GameEffectHandler;
class Bm06GameUIHandler;

// The missing-operator game: tap the operator that makes the equation hold. One answer per topic, the
// next topic a second later; four right answers in a row raise the level.
class Bm06GameRuleManager : public Common::GameRuleManager {
public:
    static constexpr int kRightAnswersInARow = 4;
    static constexpr double kNextTopicDelay = 1.0;

    Bm06GameUIHandler* bm06GameUIHandler = nullptr;
    Bm06GameEffectHandler* bm06GameEffectHandler = nullptr;

    void StartGame() override;
    void ChangeTopic();
    void CheckAnswer(MathematicsSymbol symbol);

    [[nodiscard]] const TopicData* currentTopicData() const {
        return currentTopicData_ ? &*currentTopicData_ : nullptr;
    }
    [[nodiscard]] int currentLevelCorrectTimer() const { return levelUp_.count(); }

protected:
    void OnCreate() override;

private:
    engine::Routine NextTopicLater();

    std::optional<TopicData> currentTopicData_;
    Common::LevelUpCounter levelUp_{kRightAnswersInARow, true};
};

} // namespace Games::BM06
