#pragma once

#include "framework/games/GameRuleManager.h"
#include "games/bm09/TopicData.h"

#include <array>
#include <optional>
#include <utility>

namespace Games::BM09 {

class Bm09GameEffectHandler;
class Bm09GameUIHandler;

// The balloon search: the balloons of a topic rise, one wears the marked look, and the player taps the
// button of its shape. One answer per topic, opened half a second after the launch; every right answer
// raises the level; the next topic comes two seconds after an answer.
class Bm09GameRuleManager : public Common::GameRuleManager {
public:
    using SpeedRange = std::pair<float, float>;

    static constexpr double kOpenAnswerDelay = 0.5;
    static constexpr double kNextTopicDelay = 2.0;

    Bm09GameUIHandler* bm09GameUIHandler = nullptr;
    Bm09GameEffectHandler* bm09GameEffectHandler = nullptr;
    // Sky units per second, per level.
    SpeedRange Level1_Ballon_SpeedRange{150, 220};
    SpeedRange Level2_Ballon_SpeedRange{170, 250};
    SpeedRange Level3_Ballon_SpeedRange{190, 280};
    SpeedRange Level4_Ballon_SpeedRange{210, 320};
    SpeedRange Level5_Ballon_SpeedRange{230, 360};
    SpeedRange Level6_Ballon_SpeedRange{250, 400};

    void StartGame() override;
    void ChangeTopic();
    void CheckAnswer(ShapeType answerShapeType);

    [[nodiscard]] SpeedRange CurrentLevelBallonSpeedRange() const;
    [[nodiscard]] const std::optional<TopicData>& currentTopicData() const { return currentTopicData_; }

protected:
    void OnCreate() override;

private:
    engine::Routine StartWaitToAnswer();
    engine::Routine NextTopicLater();

    std::optional<TopicData> currentTopicData_;
};

} // namespace Games::BM09
