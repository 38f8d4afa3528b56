/*
 * Runs the session as a loop between answer and animation. CheckAnswer scores a tap and starts the
 * hand game; its event calls ChangeTopic, which clears the answered flag, draws a topic and passes
 * it to both handlers. Answers are judged against topic_, so the hands and the hint get their data
 * from it in DrawTopic. Either handler may be null.
 */
#include "games/bm03/Bm03GameRuleManager.h"

#include "games/bm03/Bm03GameEffectHandler.h"
#include "games/bm03/Bm03GameUIHandler.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/Format.h"

namespace Games::BM03 {

void Bm03GameRuleManager::OnCreate() {
    OpenFixedLevelSession();
    HookFrontPage();
    if (bm03GameUIHandler)
        bm03GameUIHandler->Initialize([this](HandSignalColorType answer) { CheckAnswer(answer); },
                                      gameData->GamePromptTime());
    // The first topic keeps the buttons in their own places.
    DrawTopic();
    if (bm03GameEffectHandler) {
        bm03GameEffectHandler->ChangeGraph();
        bm03GameEffectHandler->PlayMoraAni(1);
    }
    // Needs Initialize before it: the hint delay is 0 until then, and a delay of 0 starts no
    // countdown.
    if (bm03GameUIHandler) bm03GameUIHandler->StartPromptCountdown();
    StartGame();
    if (bm03GameEffectHandler) bm03GameEffectHandler->moraAnimationEvent = [this] { ChangeTopic(); };
}

void Bm03GameRuleManager::StartGame() {
    ResetTimestamp();
    GameRuleManager::StartGame();
}

void Bm03GameRuleManager::DrawTopic() {
    topic_ = TopicData::Make(TopicData::FromEngineRandom());
    engine::Log::Info(engine::Format::Template("尋找答案顏色{0}", HandSignalColorName(topic_.answerColor)));
    if (bm03GameEffectHandler)
        bm03GameEffectHandler->ChangeTopic(topic_.leftHandSignalType, topic_.rightHandSignalType,
                                           topic_.leftHandColor, topic_.rightHandColor);
    if (bm03GameUIHandler) bm03GameUIHandler->ChangeTopic(topic_.answerColor);
}

void Bm03GameRuleManager::ChangeTopic() {
    engine::Log::Info("換題目");
    SetAnswered(false);
    DrawTopic();
    if (bm03GameUIHandler) bm03GameUIHandler->ChangeTopicRefreshUI();
}

void Bm03GameRuleManager::CheckAnswer(HandSignalColorType answer) {
    if (!AcceptAnswer()) return;
    const auto colorName = HandSignalColorName(topic_.answerColor);
    // A tie is HandSignalColorType::None: with that as the answer, a tap on Green takes the other
    // branch and brings 0 points.
    if (answer == topic_.answerColor) {
        const int points = gameData->answer_score;
        OnAnswerCorrect.Invoke();
        if (bm03GameEffectHandler) bm03GameEffectHandler->ShowAnswerResult(true, points);
        FreshPlayerScoreData(true, points);
        engine::Log::Warning(engine::Format::Template("正確，是{0}色", colorName));
    } else {
        OnAnswerFault.Invoke();
        if (bm03GameEffectHandler) bm03GameEffectHandler->ShowAnswerResult(false, 0);
        FreshPlayerScoreData(false, 0);
        engine::Log::Warning(engine::Format::Template("答錯，是{0}色，沒得到分數", colorName));
    }
    ResetTimestamp();
    // Stops the countdown too, so no hint lights up during the hand game.
    if (bm03GameUIHandler) bm03GameUIHandler->SetAllPromptDefault();
    if (bm03GameEffectHandler) bm03GameEffectHandler->PlayMoraAni(0);
    // The event comes a second after PlayMoraAni, so this flag is set before ChangeTopic clears it
    // for the next topic.
    SetAnswered(true);
}

} // namespace Games::BM03
