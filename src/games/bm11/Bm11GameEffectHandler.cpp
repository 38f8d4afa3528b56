/*
 * Shows the card row and the marks over it. Initialize takes the places and card pictures,
 * FreshTopic stores a question and turns its row face up, ResetQuestionBackground covers the row,
 * and ShowAnswer reveals and marks places as taps are judged. Faces go through ShowFace, which
 * needs both the pictures and a stored question.
 */
#include "games/bm11/Bm11GameEffectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Games::BM11 {

void Bm11GameEffectHandler::Initialize(std::vector<engine::ui::Image*> img_topics,
                                       std::vector<CardSprite> pokerCards,
                                       CardSprite pokerQuestionBackground) {
    img_topics_ = std::move(img_topics);
    pokerCards_ = std::move(pokerCards);
    pokerQuestionBackground_ = std::move(pokerQuestionBackground);
}

// The question is stored first because SetTopicEffect draws from newTopicData_.
void Bm11GameEffectHandler::FreshTopic(const TopicData& newTopicData) {
    newTopicData_ = newTopicData;
    DisableAnswer();
    SwitchAllAnswerCorrect(false, 0);
    SetTopicEffect();
}

void Bm11GameEffectHandler::DisableAnswer() {
    for (auto* mark : img_answer)
        if (mark) mark->gameObject().SetActive(false);
}

// addScore is read only when enabling; disabling clears the text.
void Bm11GameEffectHandler::SwitchAllAnswerCorrect(bool enable, int addScore) {
    if (allCorrectPrompt) allCorrectPrompt->SetActive(enable);
    SetAddScoreText(enable ? engine::Format::Template("+{0}", addScore) : std::string());
}

void Bm11GameEffectHandler::SetTopicEffect() {
    for (std::size_t place = 0; place < img_topics_.size(); ++place)
        ShowFace(place);
}

void Bm11GameEffectHandler::ResetQuestionBackground() {
    for (auto* place : img_topics_)
        if (place) pokerQuestionBackground_.ApplyTo(*place);
}

void Bm11GameEffectHandler::ShowAnswer(int imgIndex, bool isCorrect) {
    engine::Log::Info(engine::Format::Template("第{0}張", imgIndex));
    // Stops a negative place before the unsigned cast makes it huge; a wrong answer would
    // otherwise still turn the row up.
    if (imgIndex < 0) return;
    const auto place = static_cast<std::size_t>(imgIndex);
    if (isCorrect)
        ShowFace(place);
    else
        SetTopicEffect();
    if (place < img_answer.size() && img_answer[place]) {
        (isCorrect ? correct : fault).ApplyTo(*img_answer[place]);
        img_answer[place]->gameObject().SetActive(true);
    }
}

void Bm11GameEffectHandler::SetAddScoreText(const std::string& content) {
    if (Text_AddScore) Text_AddScore->SetText(content);
}

// Goes from place to card number to picture: with a row of 7, 2, 9, place 1 shows pokerCards_[2].
// An index outside its list leaves the place unchanged.
void Bm11GameEffectHandler::ShowFace(std::size_t place) {
    if (!newTopicData_ || place >= img_topics_.size() || !img_topics_[place]) return;
    if (place >= newTopicData_->topicData.size()) return;
    const auto card = static_cast<std::size_t>(newTopicData_->topicData[place]);
    if (card < pokerCards_.size()) pokerCards_[card].ApplyTo(*img_topics_[place]);
}

} // namespace Games::BM11
