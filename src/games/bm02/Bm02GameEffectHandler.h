#pragma once

#include "games/bm02/TopicPicture.h"

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Games::BM02 {

// The picture in play and the mark of an answer. A new picture replaces the old one half a second
// after the answer, so the mark stays in view that long.
class Bm02GameEffectHandler : public engine::Component {
public:
    static constexpr double kSwapDelay = 0.5;

    engine::ui::Image* AnswerResult = nullptr;
    Common::Picture correct;
    Common::Picture fault;
    engine::ui::Image* CurrentTopic = nullptr;
    engine::ui::Text* txt_topicGlyph = nullptr;
    std::vector<TopicPicture> circleTopics;
    std::vector<TopicPicture> wordTopics;
    std::vector<TopicPicture> squareTopics;
    std::vector<TopicPicture> trapezoidTopics;
    engine::ui::Text* Text_AddScore = nullptr;

    // The picture list of a set; values outside the game's sets take the first list.
    [[nodiscard]] virtual const std::vector<TopicPicture>& TopicsOf(int topicType) const;

    void InitializeTopic(int topicImageType, int nextSpirteIndex);
    void ChangeTopic(int nextSpirteIndex);
    void ChageGraph(int index);
    virtual void ShowAnswerResult(bool isCorrect, int addScore);
    void SetAddScoreText(const std::string& content);

    [[nodiscard]] int topicImageType() const { return topicImageType_; }
    // The index of the picture on screen; -1 before the first.
    [[nodiscard]] int shownIndex() const { return shownIndex_; }

protected:
    // The first picture empties the points text (BM02) or leaves it (BM13).
    bool clearsScoreOnFirstPicture_ = true;

private:
    engine::Routine SwapLater(int nextSpirteIndex);

    int topicImageType_ = 0;
    int shownIndex_ = -1;
};

} // namespace Games::BM02
