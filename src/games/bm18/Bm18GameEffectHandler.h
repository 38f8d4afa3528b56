#pragma once

#include "games/bm18/BoardPlacement.h"
#include "games/bm18/TopicData.h"

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <optional>
#include <vector>

namespace engine {
class RectTransform;
namespace ui {
class Image;
}
} // namespace engine

namespace Games::BM18 {

class FruitBoardGameObject;

// The play area: places a question's boards, tips over the boards of the right answer, and closes and
// opens the curtain between questions.
class Bm18GameEffectHandler : public engine::Component {
public:
    static constexpr int kPoolSize = 20;
    static constexpr double kCurtainSeconds = 0.4;

    // The boards' area; positions are canvas units from its centre, y up.
    engine::RectTransform* canvasRect = nullptr;
    std::vector<FruitBoardGameObject*> fruitBaordsPool;
    engine::ui::Image* curtainEffect = nullptr;
    BoardPlacement::Sizes sizes;

    void Initialize(float ballonMinSpeed, float ballonMaxSpeed);
    // Places the question's boards (writing their positions into it) and shows them.
    void FreshTopic(TopicData& newTopicData);
    void SetFruitBoardsDefault();
    void PlayCorrectEffect();
    void PlayCurtainClose();
    void PlayCurtainOpen();

    [[nodiscard]] bool curtainClosed() const { return curtainClosed_; }
    [[nodiscard]] const std::optional<TopicData>& newTopicData() const { return newTopicData_; }
    // The room of the boards' centres.
    [[nodiscard]] engine::Rect PlacementArea() const;

private:
    void SetTopicEffect(TopicData& topic);
    void FadeCurtain(float to);
    engine::Routine Fade(float to);

    std::optional<TopicData> newTopicData_;
    float fruitBoardMinSpeed_ = 0;
    float fruitBoardMaxSpeed_ = 0;
    bool curtainClosed_ = false;
    engine::RoutineHandle fade_;
};

} // namespace Games::BM18
