/*
 * Keeps the coming topic apart from the hands on screen and swaps them at a fixed moment of a
 * timed routine. ChangeTopic stores, ChangeGraph shows what was stored, and PlayMoraAni(0) hides
 * the signs, then a second later runs the callback and ChangeGraph. ShowAnswerResult puts up the
 * mark, which the same routine takes down at its end.
 */
#include "games/bm03/Bm03GameEffectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Games::BM03 {

void Bm03GameEffectHandler::ChangeTopic(HandSignalType leftHand, HandSignalType rightHand,
                                        HandSignalColorType leftHandColor,
                                        HandSignalColorType rightHandColor) {
    shown_.leftHandSignalType = leftHand;
    shown_.rightHandSignalType = rightHand;
    shown_.leftHandColor = leftHandColor;
    shown_.rightHandColor = rightHandColor;
}

void Bm03GameEffectHandler::ChangeGraph() {
    engine::Log::Info("更換手的圖片");
    DisplayLeftHand.Show(shown_.leftHandSignalType, shown_.leftHandColor);
    DisplayRightHand.Show(shown_.rightHandSignalType, shown_.rightHandColor);
}

void Bm03GameEffectHandler::PlayMoraAni(int normalizeTime) {
    // Stopping the animation before its event drops that event, so a restart does not bring two
    // topics.
    if (mora_.isRunning()) StopRoutine(mora_);
    mora_ = {};
    if (normalizeTime >= 1) return;
    mora_ = StartRoutine(MoraAnimation());
}

engine::Routine Bm03GameEffectHandler::MoraAnimation() {
    DisplayLeftHand.HideSign();
    DisplayRightHand.HideSign();
    co_await engine::Seconds{kMoraEventSeconds};
    MoraAnimationEvent();
    co_await engine::Seconds{kMoraSeconds - kMoraEventSeconds};
    if (answerResult) answerResult->gameObject().SetActive(false);
}

void Bm03GameEffectHandler::MoraAnimationEvent() {
    // The callback comes first: it draws a topic that reaches shown_ through ChangeTopic. In the
    // other order the hands would show the old topic.
    if (moraAnimationEvent) moraAnimationEvent();
    ChangeGraph();
}

void Bm03GameEffectHandler::ShowAnswerResult(bool isCorrect, int addScore) {
    if (answerResult) {
        answerResult->gameObject().SetActive(true);
        (isCorrect ? correct : fault).ApplyTo(*answerResult);
    }
    // A wrong answer clears the points left from an earlier right one.
    if (isCorrect)
        SetAddScoreText(engine::Format::Template("+{0}", addScore));
    else
        SetAddScoreText("");
}

void Bm03GameEffectHandler::SetAddScoreText(const std::string& content) {
    if (Text_AddScore) Text_AddScore->SetText(content);
}

} // namespace Games::BM03
