#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Vector2.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace Games::BM15 {

// The floating "+points" of a right answer: it rises and fades in game time, then removes itself.
class ScoreEffectPrefab : public engine::Component {
public:
    static constexpr double kSeconds = 0.8;
    static constexpr float kRise = 120;

    engine::ui::Text* Text_Score = nullptr;

    void ShowScore(const std::string& scoreText, engine::Vector2 position);
    // The end of its animation.
    void AnimationEvent();

    void Update() override;

private:
    engine::Vector2 start_;
    double age_ = 0;
    bool shown_ = false;
};

} // namespace Games::BM15
