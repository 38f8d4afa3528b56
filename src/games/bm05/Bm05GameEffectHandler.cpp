/*
 * Shows the topic on the board and, once an answer is in, its mark and points. FreshTopic clears
 * the last result before ShowAnswerResult sets the next one. Boards and inks are picked by index
 * from the lists given to Initialize; an index outside them leaves the present look in place.
 */
#include "games/bm05/Bm05GameEffectHandler.h"

#include "framework/games/OutlinedText.h"
#include "games/bm05/Bm05Palette.h"
#include "games/bm05/TopicData.h"

#include "engine/core/GameObject.h"
#include "engine/data/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Games::BM05 {

void Bm05GameEffectHandler::Initialize(std::vector<Common::Picture> topicBoards,
                                       std::vector<engine::ui::Color> colors) {
    topicBoards_ = std::move(topicBoards);
    colors_ = std::move(colors);
}

void Bm05GameEffectHandler::FreshTopic(const TopicData& newTopicData) {
    if (img_answer) img_answer->gameObject().SetActive(false);
    SetTopicEffect(newTopicData);
    if (Text_AddScore) Text_AddScore->SetText("");
}

void Bm05GameEffectHandler::SetTopicEffect(const TopicData& newTopicData) {
    const auto board = static_cast<std::size_t>(newTopicData.boardType);
    if (topicBoard && board < topicBoards_.size()) topicBoards_[board].ApplyTo(*topicBoard);
    // The board picture is already set by here, so a missing text object costs only the word.
    if (!txt_color) return;
    txt_color->SetText(Bm05Palette::WordForName(newTopicData.topicBoardData.word));
    const auto ink = static_cast<std::size_t>(ColorIndex(newTopicData.topicBoardData.wordColor));
    if (ink < colors_.size()) txt_color->SetColor(colors_[ink]);
}

void Bm05GameEffectHandler::ShowAnswerResult(bool isCorrect, int addScore) {
    if (img_answer) {
        img_answer->gameObject().SetActive(true);
        (isCorrect ? correct : fault).ApplyTo(*img_answer);
    }
    // A wrong answer writes nothing, so the line stays empty as FreshTopic left it; 10 points show
    // as "+10".
    if (isCorrect && Text_AddScore) Text_AddScore->SetText(engine::Format::Template("+{0}", addScore));
}

} // namespace Games::BM05
