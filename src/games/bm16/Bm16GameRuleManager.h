#pragma once

#include "framework/games/GameRuleManager.h"
#include "games/bm16/TopicData.h"

#include <vector>

namespace Games::BM16 {

class Bm16GameUIHandler;
class IHit;

// Whack-a-gopher: waves of gophers rise from free holes at the level's pace. Every demon hit scores,
// doubled on the second hit in a row and four-fold from the third, and raises the level; an angel hit
// is a wrong answer and breaks the run. Each hit is an answer, so a wave may bring several.
class Bm16GameRuleManager : public Common::GameRuleManager {
public:
    static const std::vector<double> newTopicIntervalTimes;

    Bm16GameUIHandler* bm16GameUIHandler = nullptr;
    // The base's fault event under this game's name.
    engine::DesignEvent<>& OnAnswerWrong = OnAnswerFault;

    void StartGame() override;
    void ChangeTopic();
    void CheckAnswer(const HoleData& holeData);
    void RemoveTopicHoleData(const HoleData& holeData);
    // The points of the next demon hit.
    [[nodiscard]] int GetCurrentAdditionFraction() const;
    [[nodiscard]] static int RunMultiplier(int continuousCorrectAnswer);

    // Its topicDataList holds every gopher now out.
    [[nodiscard]] const TopicData& topicData() const { return topicData_; }
    [[nodiscard]] int continuousCorrectAnswer() const { return continuousCorrectAnswer_; }
    [[nodiscard]] static double IntervalFor(int level);

protected:
    void OnCreate() override;

private:
    engine::Routine NextWaveLater(double seconds);
    [[nodiscard]] IHit* Hit() const;

    TopicData topicData_;
    int continuousCorrectAnswer_ = 0;
};

} // namespace Games::BM16
