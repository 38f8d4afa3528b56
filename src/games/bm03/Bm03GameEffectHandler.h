#pragma once

#include "framework/games/Picture.h"
#include "games/bm03/HandView.h"
#include "games/bm03/TopicData.h"

#include "engine/core/Component.h"
#include "engine/routine/RoutineHandle.h"

#include <functional>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Games::BM03 {

// The two hands, the hand-game animation between topics and the mark of an answer with its points.
class Bm03GameEffectHandler : public engine::Component {
public:
    // The hand game: the hands shake, the next topic comes at the event, then they rest.
    static constexpr double kMoraEventSeconds = 1.0;
    static constexpr double kMoraSeconds = 1.4;

    HandView DisplayLeftHand;
    HandView DisplayRightHand;
    engine::ui::Image* answerResult = nullptr;
    Common::Picture correct;
    Common::Picture fault;
    engine::ui::Text* Text_AddScore = nullptr;
    // Run at the hand game's event; set by the rule manager.
    std::function<void()> moraAnimationEvent;

    // Keeps the topic to show; ChangeGraph shows it.
    void ChangeTopic(HandSignalType leftHand, HandSignalType rightHand, HandSignalColorType leftHandColor,
                     HandSignalColorType rightHandColor);
    void ChangeGraph();
    // 1: the animation's end pose, no event; 0: the animation from its start.
    void PlayMoraAni(int normalizeTime);
    void MoraAnimationEvent();
    void ShowAnswerResult(bool isCorrect, int addScore);
    void SetAddScoreText(const std::string& content);

    [[nodiscard]] bool isMoraPlaying() const { return mora_.isRunning(); }

private:
    engine::Routine MoraAnimation();

    TopicData shown_;
    engine::RoutineHandle mora_;
};

} // namespace Games::BM03
