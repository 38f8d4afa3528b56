/*
 * Keeps the result banner, the points and the instruction line in step with the topic, from
 * remembering through picking to solved. FreshTopic clears what the last solved topic left on
 * screen, and a widget that is not set is skipped.
 */
#include "games/bm10/Bm10GameEffectHandler.h"

#include "games/bm10/Bm10Texts.h"

#include "engine/core/GameObject.h"
#include "engine/data/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Games::BM10 {

void Bm10GameEffectHandler::FreshTopic() {
    OffAnswerCorrectEffect();
    if (text_promptContext) text_promptContext->SetText(Bm10Texts::Remember());
}

void Bm10GameEffectHandler::OffAnswerCorrectEffect() {
    if (answerPrompt) answerPrompt->gameObject().SetActive(false);
    if (text_fraction) text_fraction->gameObject().SetActive(false);
}

void Bm10GameEffectHandler::SetPickAnswerPrompt() {
    if (text_promptContext) text_promptContext->SetText(Bm10Texts::PickBlocks());
}

void Bm10GameEffectHandler::ClearPrompt() {
    if (text_promptContext) text_promptContext->SetText("");
}

void Bm10GameEffectHandler::ShowAnswerCorrectEffect(int fraction) {
    if (answerPrompt) answerPrompt->gameObject().SetActive(true);
    if (text_fraction) {
        // Set before the text is shown, so the points of an earlier topic do not appear; 10 reads
        // as +10.
        text_fraction->SetText(engine::Format::Template("+{0}", fraction));
        text_fraction->gameObject().SetActive(true);
    }
}

} // namespace Games::BM10
