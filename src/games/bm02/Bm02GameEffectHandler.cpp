/*
 * Shows the picture in play and the verdict on an answer. InitializeTopic fixes the picture set
 * and shows its first picture at once. After an answer, ShowAnswerResult puts up the mark, and
 * ChangeTopic starts a routine that takes it down and swaps the picture. Both ways of changing the
 * picture go through ChageGraph, which looks the index up in the set fixed at the start.
 */
#include "games/bm02/Bm02GameEffectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Games::BM02 {

const std::vector<TopicPicture>& Bm02GameEffectHandler::TopicsOf(int topicType) const {
    switch (topicType) {
    case 1:
        return wordTopics;
    case 2:
        return squareTopics;
    case 3:
        return trapezoidTopics;
    default:
        return circleTopics;
    }
}

void Bm02GameEffectHandler::InitializeTopic(int type, int nextSpirteIndex) {
    topicImageType_ = type;
    if (AnswerResult) AnswerResult->gameObject().SetActive(false);
    ChageGraph(nextSpirteIndex);
    if (clearsScoreOnFirstPicture_) SetAddScoreText("");
}

void Bm02GameEffectHandler::ChangeTopic(int nextSpirteIndex) {
    StartRoutine(SwapLater(nextSpirteIndex));
}

// The index is taken by value, so it stays with the routine across the wait.
engine::Routine Bm02GameEffectHandler::SwapLater(int nextSpirteIndex) {
    co_await engine::Seconds{kSwapDelay};
    if (AnswerResult) AnswerResult->gameObject().SetActive(false);
    ChageGraph(nextSpirteIndex);
    SetAddScoreText("");
}

void Bm02GameEffectHandler::ChageGraph(int index) {
    const auto& pictures = TopicsOf(topicImageType_);
    // A bad index, or any index into an empty set, is logged and leaves the old picture and
    // shownIndex_ as they were.
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) {
        engine::Log::Error("圖組 " + std::to_string(topicImageType_) + " 沒有第 " + std::to_string(index) +
                           " 張圖");
        return;
    }
    const auto& picture = pictures[static_cast<std::size_t>(index)];
    if (CurrentTopic) picture.shape.ApplyTo(*CurrentTopic);
    if (txt_topicGlyph) {
        txt_topicGlyph->SetText(picture.glyph);
        txt_topicGlyph->SetColor(picture.glyphColor);
    }
    shownIndex_ = index;
}

void Bm02GameEffectHandler::ShowAnswerResult(bool isCorrect, int addScore) {
    if (AnswerResult) {
        AnswerResult->gameObject().SetActive(true);
        (isCorrect ? correct : fault).ApplyTo(*AnswerResult);
    }
    // 10 points read "+10". A wrong answer does not touch the text.
    if (isCorrect) SetAddScoreText(engine::Format::Template("+{0}", addScore));
}

void Bm02GameEffectHandler::SetAddScoreText(const std::string& content) {
    if (Text_AddScore) Text_AddScore->SetText(content);
}

} // namespace Games::BM02
