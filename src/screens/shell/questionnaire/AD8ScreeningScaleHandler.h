#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"
#include "engine/i18n/LocalizedString.h"
#include "engine/routine/Routine.h"

class AD8QuestionsConfigureScriptableObject;

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Button;
class Text;
class Toggle;
} // namespace ui
} // namespace engine

namespace MainApplication {

// The AD8 questionnaire as a paced dialogue: welcome, eight questions (number, text, yes/no, next),
// a loading pause and the result text. The result is shown only, never stored.
class AD8ScreeningScaleHandler : public engine::ComponentT<AD8ScreeningScaleHandler> {
public:
    static constexpr const char* kDisplayState = "Display";
    static constexpr const char* kHiddenState = "Hidden";
    static constexpr const char* kSpeedParameter = "Speed";

    AD8QuestionsConfigureScriptableObject* AD8QuestionsConfigure = nullptr;
    engine::Ref<engine::ui::Text> textDisplay;
    // "Question N of 8" while a question is asked, so the reader knows how far along they are.
    engine::Ref<engine::ui::Text> textProgress;
    engine::Ref<engine::ui::Toggle> toggleYes;
    engine::Ref<engine::ui::Toggle> toggleNo;
    engine::Ref<engine::ui::Button> buttonNext;
    engine::Ref<engine::ui::Button> buttonConfirm; // shown with the result
    engine::Ref<engine::Animator> textDisplayAnimator;
    engine::Ref<engine::Animator> toggleGroupDisplayAnimator;
    engine::Ref<engine::Animator> buttonNextDisplayAnimator;
    engine::Ref<engine::Animator> imageLoadingAnimator;
    float speed = 1.0f;
    int currentQuestionIndex = 0;

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

    void OnButtonNextClicked();
    void OnToggleYesValueChanged(bool isOn);
    void OnToggleNoValueChanged(bool isOn);
    void OnButtonConfirmClicked();

    // True while the welcome, a question step or the result is being paced in; taps are refused then.
    [[nodiscard]] bool isPacing() const { return pacing_ > 0; }
    [[nodiscard]] bool resultShown() const { return resultShown_; }

private:
    engine::Routine Welcome();
    engine::Routine QuestionStep(int index, bool first);
    engine::Routine TextStep(engine::LocalizedString text, bool first);
    engine::Routine Result();
    static engine::Routine Show(engine::Animator* animator);
    static engine::Routine Hide(engine::Animator* animator);

    void Answer(bool yes, engine::ui::Toggle* other);
    void ShowNextButton();
    void ShowProgress(int index);
    [[nodiscard]] int lastQuestionIndex() const;

    int pacing_ = 0;
    bool resultStarted_ = false;
    bool resultShown_ = false;
    bool leaving_ = false;
};

} // namespace MainApplication
