#pragma once

#include "framework/games/GameRuleManager.h"
#include "framework/games/LevelUpCounter.h"
#include "framework/games/Picture.h"
#include "games/bm04/TopicData.h"

#include <optional>
#include <vector>

namespace Games::BM04 {

class Bm04GameEffectHandler;
class Bm04GameUIHandler;

// The balance-scale game: tap the heaviest object of the chain of scales. One answer per topic, the
// next topic a second later; three right answers at a level raise it, and higher levels add scales.
class Bm04GameRuleManager : public Common::GameRuleManager {
public:
    static constexpr int kRightAnswersPerLevel = 3;
    static constexpr double kNextTopicDelay = 1.0;

    std::vector<Common::Picture> left_topicSprite;
    std::vector<Common::Picture> answerSprites;
    std::vector<Common::Picture> libraSprites;
    Bm04GameUIHandler* bm04GameUIHandler = nullptr;
    Bm04GameEffectHandler* bm04GameEffectHandler = nullptr;

    void StartGame() override;
    void ChangeTopic();
    void CheckAnswer(const TopicSpriteData& choiceData);

    [[nodiscard]] const TopicData* currentTopicData() const {
        return currentTopicData_ ? &*currentTopicData_ : nullptr;
    }
    [[nodiscard]] int currentLevelCorrectTimes() const { return levelUp_.count(); }

protected:
    void OnCreate() override;

private:
    engine::Routine NextTopicLater();

    std::optional<TopicData> currentTopicData_;
    Common::LevelUpCounter levelUp_{kRightAnswersPerLevel, false};
};

} // namespace Games::BM04
