#pragma once

#include "framework/games/PromptCountdown.h"
#include "games/bm01/JuicePosition.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Vector3.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace Games::BM01 {

// The three bottles: their taps, the juice that rises in them, the light and points of a right tap,
// and the hint over the target bottle once the player has waited the hint delay.
class BottleHandler : public engine::Component {
public:
    static constexpr double kLightSeconds = 0.4;
    static constexpr double kPointsSeconds = 0.7;

    engine::DesignEvent<> OnBottleLeftTrigger;
    engine::DesignEvent<> OnBottleMiddleTrigger;
    engine::DesignEvent<> OnBottleRightTrigger;
    engine::ui::Button* bottle_left = nullptr;
    engine::ui::Button* bottle_middle = nullptr;
    engine::ui::Button* bottle_right = nullptr;
    engine::RectTransform* TR_bottleJuice_left = nullptr;
    engine::RectTransform* TR_bottleJuice_middle = nullptr;
    engine::RectTransform* TR_bottleJuice_right = nullptr;
    engine::GameObject* Anim_bottleLight_left = nullptr;
    engine::GameObject* Anim_bottleLight_middle = nullptr;
    engine::GameObject* Anim_bottleLight_right = nullptr;
    engine::ui::Text* Anim_additionFraction_left = nullptr;
    engine::ui::Text* Anim_additionFraction_middle = nullptr;
    engine::ui::Text* Anim_additionFraction_right = nullptr;
    engine::GameObject* Anim_promptHand_left = nullptr;
    engine::GameObject* Anim_promptHand_middle = nullptr;
    engine::GameObject* Anim_promptHand_right = nullptr;
    // Where the juice picture sits at each step, in its bottle's space.
    engine::Vector3 Juice_LV1_Position{0, -1.2f, 0};
    engine::Vector3 Juice_LV2_Position{0, -0.8f, 0};
    engine::Vector3 Juice_LV3_Position{0, -0.4f, 0};
    engine::Vector3 Juice_LV4_Position{0, 0, 0};
    // What a right tap's points pop reads, "+10" say.
    std::string additionFractionText;

    // Stores the hint delay, empties the bottles and makes each bottle's tap raise its event. Bottles
    // take taps only once SwitchTriggerFeature turns them on.
    void Initialize(float gamePromptTime);
    // A right tap into the bottle, whose count is now currentFraction: juice, light and points.
    void ShowBottleEffect(JuicePosition pos, int currentFraction);
    void PlayPromptHandAnimation(JuicePosition pos);
    void StopPromptHandAnimation();
    // A new target: the hint goes, and comes again over the target after the full delay.
    void ResetPrompt(JuicePosition nextPos);
    void SwitchTriggerFeature(bool value);

    [[nodiscard]] JuicePosition currentJuicePos() const { return currentJuicePos_; }
    [[nodiscard]] float gamePromptTime() const { return _GamePromptTime; }

private:
    struct Bottle {
        engine::ui::Button* trigger;
        engine::RectTransform* juice;
        engine::GameObject* light;
        engine::ui::Text* points;
        engine::GameObject* hand;
        engine::DesignEvent<>* event;
    };
    [[nodiscard]] Bottle BottleAt(JuicePosition pos);
    void InitializeJuicePosition(const Bottle& bottle);
    void SetBottleEventTrigger(const Bottle& bottle);
    void StartPromptCountdown();
    void RefreshJuiceAmount(const Bottle& bottle, int currentFraction);
    void PlayBottleLightAnimation(JuicePosition pos);
    void PopAdditionFractionAni(JuicePosition pos);
    void MoveJuice(engine::RectTransform& juice, engine::Vector3 position);
    static engine::Routine ShowFor(engine::GameObject* object, double seconds);

    float _GamePromptTime = 0;
    JuicePosition currentJuicePos_ = JuicePosition::Left;
    Common::PromptCountdown promptCountdown;
    std::array<engine::RoutineHandle, kJuicePositionCount> lights_;
    std::array<engine::RoutineHandle, kJuicePositionCount> pops_;
};

} // namespace Games::BM01
