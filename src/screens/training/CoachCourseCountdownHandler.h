#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include "core/SceneNames.h"
#include <functional>
#include <string>

class SmartString;

namespace engine::ui {
class Button;
}

namespace Common {

// The countdown before the next course item: counts DefaultSeconds down by fixed steps and then runs
// the activity action, as a tap on the activity button does at once. The activity action runs once at
// most, and the scene closes with it; cancel closes the scene and runs its own action.
class CoachCourseCountdownHandler : public engine::ComponentT<CoachCourseCountdownHandler> {
public:
    static constexpr const char* kSceneName = SceneNames::kCoachCourseCountdown;

    engine::Ref<engine::ui::Button> buttonActivity;
    engine::Ref<engine::ui::Button> buttonCancel;
    engine::Ref<SmartString> smartStringSeconds;
    float DefaultSeconds = 10;
    std::function<void()> OnButtonActivityClicked;
    std::function<void()> OnButtonCancelClicked;

    void Start() override;

    void OnButtonActivityPressed();
    void OnButtonCancelPressed();

    // "0.00": two decimals, never negative.
    [[nodiscard]] static std::string SecondsText(double seconds);
    [[nodiscard]] double secondsLeft() const { return seconds_; }

private:
    engine::Routine CountDown();
    void CloseAndRun(const std::function<void()>& action);

    double seconds_ = 0;
    bool closing_ = false;
};

} // namespace Common
