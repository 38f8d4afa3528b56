#pragma once

#include "games/bm12/BowlPosition.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <deque>
#include <functional>
#include <vector>

namespace engine {
class Animator;
namespace ui {
class PointerClickTrigger;
class Text;
} // namespace ui
} // namespace engine

namespace Games::BM12 {

// The five bowls: their taps, the light and points shown on a right tap, and the hint hand that points
// at the target bowl once the player has waited.
class BowlHandler : public engine::Component {
public:
    using Action = std::function<void(BowlPosition)>;

    static constexpr const char* kBowlLightFade = "BowlLightFade";
    static constexpr const char* kAdditionFractionFade = "AdditionFractionFade";
    static constexpr const char* kPromptHandMove = "PromptHandMove";
    static constexpr const char* kDefault = "Default";

    // Left to right, one per BowlPosition; so are the animator lists.
    std::vector<engine::ui::PointerClickTrigger*> bowls;
    std::vector<engine::Animator*> Anim_bowlLights;
    std::vector<engine::Animator*> Anim_additionFractions;
    std::vector<engine::Animator*> Anim_promptHands;
    // The points each pop-up shows.
    std::vector<engine::ui::Text*> txt_additionFractions;

    void Initialize(Action answerButtonAction, float gamePromptTime);
    void SetAddScore(int score);
    void ShowBowlEffect(BowlPosition pos, int currentFraction);
    void ResetPrompt(BowlPosition nextPos);
    void StopPromptCountdown();
    void SwitchTriggerFeature(bool enabled);

    void PlayBowlLightAni(BowlPosition pos);
    void PopAdditionFractionAni(BowlPosition pos);
    void PlayPromptHandAnimation(BowlPosition pos);
    void StopPromptHandAnimation();

    [[nodiscard]] const std::deque<engine::DesignEvent<>>& triggerCorrectAnswerEvents() const {
        return events_;
    }
    [[nodiscard]] float gamePromptTime() const { return _GamePromptTime; }
    [[nodiscard]] float promptRemainTime() const { return promptRemainTime_; }
    [[nodiscard]] BowlPosition currentBowlPos() const { return currentBowlPos_; }

private:
    void StartPromptCountdown();
    engine::Routine PromptTicker();
    static void PlayAt(const std::vector<engine::Animator*>& animators, BowlPosition pos, const char* state,
                       bool restart);

    std::deque<engine::DesignEvent<>> events_;
    float _GamePromptTime = 0;
    float promptRemainTime_ = 0;
    BowlPosition currentBowlPos_ = BowlPosition::First;
    engine::RoutineHandle promptCountdown_;
};

} // namespace Games::BM12
