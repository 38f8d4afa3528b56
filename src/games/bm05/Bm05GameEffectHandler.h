#pragma once

#include "framework/games/Picture.h"

#include "engine/core/Component.h"

#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Games::Common {
class OutlinedText;
}

namespace Games::BM05 {

class TopicData;

// The board with the topic's word and the mark of an answer with its points.
class Bm05GameEffectHandler : public engine::Component {
public:
    engine::ui::Image* topicBoard = nullptr;
    Common::OutlinedText* txt_color = nullptr;
    engine::ui::Image* img_answer = nullptr;
    Common::Picture correct;
    Common::Picture fault;
    engine::ui::Text* Text_AddScore = nullptr;

    void Initialize(std::vector<Common::Picture> topicBoards, std::vector<engine::ui::Color> colors);
    void FreshTopic(const TopicData& newTopicData);
    void SetTopicEffect(const TopicData& newTopicData);
    void ShowAnswerResult(bool isCorrect, int addScore);

private:
    std::vector<Common::Picture> topicBoards_;
    std::vector<engine::ui::Color> colors_;
};

} // namespace Games::BM05
