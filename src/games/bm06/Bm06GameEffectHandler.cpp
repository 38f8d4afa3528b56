/*
 * Writes a topic's three numbers into the equation and shows the mark of an answer with its
 * points. Each new topic hides the mark and clears the points left by the answer before it.
 * Widgets that are not set are skipped.
 */
#include "games/bm06/Bm06GameEffectHandler.h"

#include "games/bm06/TopicData.h"

#include "engine/core/GameObject.h"
#include "engine/data/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Games::BM06 {

void Bm06GameEffectHandler::SetTopicUI(const TopicData& newTopicData) {
    if (txt_firstNumber) txt_firstNumber->SetText(std::to_string(newTopicData.firstNumber));
    if (txt_secondNumber) txt_secondNumber->SetText(std::to_string(newTopicData.secondNumber));
    if (txt_result) txt_result->SetText(std::to_string(newTopicData.resultNumber));
    if (img_answer) img_answer->gameObject().SetActive(false);
    SetAddScoreText("");
}

void Bm06GameEffectHandler::ShowAnswerResult(bool isCorrect, int addScore) {
    if (img_answer) {
        img_answer->gameObject().SetActive(true);
        (isCorrect ? correct : fault).ApplyTo(*img_answer);
    }
    // A wrong answer leaves this text alone; SetTopicUI has already emptied it for the topic.
    if (isCorrect) SetAddScoreText(engine::Format::Template("+{0}", addScore));
}

void Bm06GameEffectHandler::SetAddScoreText(const std::string& content) {
    if (Text_AddScore) Text_AddScore->SetText(content);
}

} // namespace Games::BM06
