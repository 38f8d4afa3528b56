#pragma once

#include "framework/games/Picture.h"
#include "games/bm11/CardSprite.h"
#include "games/bm11/TopicData.h"

#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Games::BM11 {

// The row of cards with a tick or cross mark on each place, and the all-correct mark with its points.
class Bm11GameEffectHandler : public engine::Component {
public:
    std::vector<engine::ui::Image*> img_answer;
    Common::Picture correct;
    Common::Picture fault;
    engine::GameObject* allCorrectPrompt = nullptr;
    engine::ui::Text* Text_AddScore = nullptr;

    void Initialize(std::vector<engine::ui::Image*> img_topics, std::vector<CardSprite> pokerCards,
                    CardSprite pokerQuestionBackground);
    // The memorise phase of a question: no marks, the row face up.
    void FreshTopic(const TopicData& newTopicData);
    void DisableAnswer();
    void SwitchAllAnswerCorrect(bool enable, int addScore);
    void SetTopicEffect();
    void ResetQuestionBackground();
    // A right tap turns its place face up; a wrong one turns the whole row up. Either marks the place.
    void ShowAnswer(int imgIndex, bool isCorrect);
    void SetAddScoreText(const std::string& content);

    [[nodiscard]] const std::vector<engine::ui::Image*>& img_topics() const { return img_topics_; }

private:
    void ShowFace(std::size_t place);

    std::vector<engine::ui::Image*> img_topics_;
    std::vector<CardSprite> pokerCards_;
    CardSprite pokerQuestionBackground_;
    std::optional<TopicData> newTopicData_;
};

} // namespace Games::BM11
