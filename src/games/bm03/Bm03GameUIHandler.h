#pragma once

#include "framework/games/PromptCountdown.h"
#include "games/bm03/HandSignalType.h"

#include "engine/core/Component.h"
#include "engine/ui/Vector2.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
}
} // namespace engine

namespace Games::BM03 {

// The four colour buttons, which change places from the second topic on, the tie button, which never
// moves, and the hint that marks the right one once the player has waited the hint delay.
class Bm03GameUIHandler : public engine::Component {
public:
    using Action = std::function<void(HandSignalColorType)>;
    using Draw = std::function<int(int min, int maxExclusive)>;

    // The places the colour buttons may take, at least four.
    std::vector<engine::Vector2> answerButtonPositions;
    // The colour buttons in HandSignalColorType order.
    std::vector<engine::ui::Button*> answerButtons;
    engine::ui::Button* btn_tie = nullptr;
    // The hint markers of the four colour buttons in that order, then the tie button's.
    std::vector<engine::GameObject*> answerButtonPrompts;

    void Initialize(Action answer, float gamePromptTime);
    void ChangeTopic(HandSignalColorType answerColor) { answerColor_ = answerColor; }
    void ChangeTopicRefreshUI();
    void MessAnswerButtonsPosition();
    void SetAllPromptDefault();
    void StartPromptCountdown();

    // For each colour button in order, the index of the place it takes: drawn without replacement.
    [[nodiscard]] static std::vector<std::size_t> DrawPlaces(std::size_t buttons, std::size_t places,
                                                             const Draw& draw);
    [[nodiscard]] HandSignalColorType answerColor() const { return answerColor_; }

private:
    void ShowPrompt(int index) const;

    Action answer_;
    float _GamePromptTime = 0;
    HandSignalColorType answerColor_ = HandSignalColorType::None;
    Common::PromptCountdown promptCountdown;
};

} // namespace Games::BM03
