#pragma once

#include "framework/games/GameRuleManager.h"
#include "framework/games/LevelUpCounter.h"
#include "framework/games/Picture.h"
#include "games/bm05/TopicData.h"

#include <optional>
#include <vector>

namespace Games::BM05 {

class Bm05GameEffectHandler;
class Bm05GameUIHandler;

// The colour-word game: tap the button whose word names the ink of the board's word. One answer per
// topic, the next topic a second later; every third right answer at a level raises it.
class Bm05GameRuleManager : public Common::GameRuleManager {
public:
    static constexpr int kRightAnswersPerLevel = 3;
    static constexpr double kNextTopicDelay = 1.0;

    std::vector<Common::Picture> topicBoard;
    std::vector<Common::Picture> pigments;
    std::vector<engine::ui::Color> colors;
    Bm05GameUIHandler* bm05GameUIHandler = nullptr;
    Bm05GameEffectHandler* bm05GameEffectHandler = nullptr;

    void StartGame() override;
    void ChangeTopic();
    void CheckAnswer(const TopicUIData& choiceData);

    [[nodiscard]] const TopicData* currentTopicData() const {
        return currentTopicData_ ? &*currentTopicData_ : nullptr;
    }
    [[nodiscard]] int currentLevelCorrectTimer() const { return levelUp_.count(); }

protected:
    void OnCreate() override;

private:
    engine::Routine NextTopicLater();

    std::optional<TopicData> currentTopicData_;
    Common::LevelUpCounter levelUp_{kRightAnswersPerLevel, false};
};

} // namespace Games::BM05
