#pragma once

#include "framework/games/Picture.h"
#include "games/bm15/BM15_Question.h"

#include "engine/core/Component.h"
#include "engine/ui/Vector2.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace Games::Common {
class FlipTurner;
}

namespace Games::BM15 {

// One ball of the pool: idle above the play area until launched with a question, then it falls on
// fixed steps at the level's speed. It leaves play answered right (it flips while still falling and
// turns idle when the flip ends), answered wrong (idle at once) or lost at the bottom, which it reports.
class TopicPrefab : public engine::Component {
public:
    using ReportAction = std::function<void(bool isCorrect, const BM15_Question&, int score)>;
    using OpenQuery = std::function<bool(const BM15_Question&)>;

    // The play area: its height is the fall and the speed basis.
    engine::RectTransform* ParentCanvas = nullptr;
    float radius = 110;
    BM15_Question bM15_Question;
    float topicPrefabMoveSpeed = 0;
    engine::ui::Text* text_topic = nullptr;
    engine::ui::Image* image_ball = nullptr;
    Common::FlipTurner* ballTurner = nullptr;
    std::vector<Common::Picture> ballBackgrounds;
    engine::ui::Image* image_rollingShine = nullptr;
    Common::Picture rollingball_shine1;
    Common::Picture rollingball_shine2;
    bool isDefault = true;
    ReportAction removeFirstTopicAction;
    // Whether the question is still waiting for its answer.
    OpenQuery isQuestionOpen;

    void SetCurrentMoveTime(float topicPrefabMoveTime);
    void SetNewTopicData(const BM15_Question& question);
    void SetUI();
    void StartMove();
    void FlopBallEffect();
    void CorrectEffect() { FlopBallEffect(); }
    void SetShinyBackground(int index);
    void SetDefault();
    void GuideSceneIntroductionShow(const std::string& topic, engine::Vector2 showPosition);

    [[nodiscard]] bool isFalling() const { return falling_; }
    [[nodiscard]] bool isFlipping() const;
    [[nodiscard]] engine::Vector2 localPosition() const;

    void FixedUpdate() override;

private:
    [[nodiscard]] float PlayHeight() const;
    void SetLocalPosition(engine::Vector2 position);
    void ReachBottom();
    void EndFlip();

    bool falling_ = false;
};

} // namespace Games::BM15
