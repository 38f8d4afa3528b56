#pragma once

#include "framework/games/Picture.h"
#include "games/bm09/TopicData.h"

#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace engine::ui {
class Image;
}

namespace Games::BM09 {

class Ballon;

// Launches a topic's balloons from the pool and shows the result banner.
class Bm09GameEffectHandler : public engine::Component {
public:
    static constexpr std::size_t kMinimumPool = 8;

    std::vector<Ballon*> ballons;
    engine::ui::Image* answerPrompt = nullptr;
    Common::Picture correct;
    Common::Picture fault;

    void FreshTopic(const TopicData& topicData, float minimumSpeed, float maximumSpeed);
    // Launches pool balloon i with the topic's balloon i, each at its own speed in the range.
    void SetTopicEffect(float minimumSpeed, float maximumSpeed);
    void SetBallonsDefault();
    void ShowAnswer(bool isCorrect);

    [[nodiscard]] const std::optional<TopicData>& newTopicData() const { return newTopicData_; }

private:
    std::optional<TopicData> newTopicData_;
};

} // namespace Games::BM09
