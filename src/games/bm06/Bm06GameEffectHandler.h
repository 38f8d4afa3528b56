#pragma once

#include "framework/games/Picture.h"

#include "engine/core/Component.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Games::BM06 {

class TopicData;

// The equation with its blank, and the mark of an answer with its points.
class Bm06GameEffectHandler : public engine::Component {
public:
    engine::ui::Text* txt_firstNumber = nullptr;
    engine::ui::Text* txt_secondNumber = nullptr;
    engine::ui::Text* txt_result = nullptr;
    engine::ui::Image* img_answer = nullptr;
    Common::Picture correct;
    Common::Picture fault;
    engine::ui::Text* Text_AddScore = nullptr;

    void FreshTopic(const TopicData& newTopicData) { SetTopicUI(newTopicData); }
    void SetTopicUI(const TopicData& newTopicData);
    void ShowAnswerResult(bool isCorrect, int addScore);
    void SetAddScoreText(const std::string& content);
};

} // namespace Games::BM06
