#pragma once

#include "framework/games/GameRuleManager.h"
#include "games/bm11/CardSprite.h"
#include "games/bm11/TopicData.h"

#include <optional>
#include <vector>

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace Games::BM11 {

class Bm11GameEffectHandler;
class Bm11GameUIHandler;

// Card order: a row of cards shows face up for five seconds, then face down; the player taps the
// answer buttons' cards in the row's order. The first wrong tap ends the question; a question done
// without one scores, more for every three done in a row. No levels: answers go to difficulty 10.
class Bm11GameRuleManager : public Common::GameRuleManager {
public:
    struct Variant {
        // The streak that sets the bonus counts the question just done (BM11) or not yet (BM14).
        bool bonusCountsThisQuestion = true;
    };

    static constexpr double kMemoriseSeconds = 5;
    static constexpr int kCompletedDelay = 1;
    static constexpr int kFailedDelay = 2;

    std::vector<CardSprite> pokerCards;
    // On the answer buttons while the row is memorised.
    CardSprite pokerBackground;
    // On the row while the player answers.
    CardSprite pokerQuestionBackground;
    std::vector<engine::ui::Button*> grp_answerButtons;
    std::vector<engine::ui::Image*> img_topics;
    Bm11GameUIHandler* bm11GameUIHandler = nullptr;
    Bm11GameEffectHandler* bm11GameEffectHandler = nullptr;
    // Bonus points per three questions done in a row.
    int WeightedScore = 5;
    int ConsecutiveCorrect = 0;

    Bm11GameRuleManager() = default;

    void StartGame() override;
    void ChangeTopic();
    // answer: the card index the tapped button carries.
    void CheckAnswer(int answer);
    // The argument is not read: the points follow ConsecutiveCorrect.
    [[nodiscard]] int GetCorrectScore(int consecutiveCorrect) const;
    void FreshTopicDelay(int delayTime);

    [[nodiscard]] const std::optional<TopicData>& currentTopicData() const { return currentTopicData_; }
    [[nodiscard]] int answerTimes() const { return answerTimes_; }

protected:
    explicit Bm11GameRuleManager(Variant variant) : variant_(variant) {}
    void OnCreate() override;

private:
    engine::Routine WaitToAnswer();
    engine::Routine NextTopicLater(int delayTime);
    void AnswerRight(int answer);
    void AnswerWrong();

    Variant variant_;
    std::optional<TopicData> currentTopicData_;
    int answerTimes_ = 0;
};

} // namespace Games::BM11
