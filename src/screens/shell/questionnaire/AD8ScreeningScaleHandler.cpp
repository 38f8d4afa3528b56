/*
 * Runs a yes/no questionnaire as a chain of routines that wait on animators and timers. Start
 * checks the parts and launches the welcome, which leads into the first question; after that a
 * toggle stores an answer in the shared asset and reveals the next button, which starts another
 * question step or, after the last one, the result. A count of running routines makes taps
 * ineffective while a step is coming in, and separate flags keep the result and the departure from
 * starting twice.
 */
#include "screens/shell/questionnaire/AD8ScreeningScaleHandler.h"

#include "core/AD8QuestionsConfigureScriptableObject.h"
#include "core/SceneNames.h"
#include "core/SystemUtility.h"
#include "services/scenes/AddressableManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/data/Format.h"
#include "engine/i18n/Localization.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <string>

namespace MainApplication {
namespace {

// Counts a pacing routine for as long as it runs, also when it is stopped half way.
class PacingScope {
public:
    // A count is needed because scopes nest: Welcome still holds one while it awaits QuestionStep,
    // which takes it to 2, and answers are accepted only once both have ended.
    explicit PacingScope(int& counter) : counter_(counter) { ++counter_; }
    ~PacingScope() { --counter_; }
    // A copy would count down a second time without ever having counted up.
    PacingScope(const PacingScope&) = delete;
    PacingScope& operator=(const PacingScope&) = delete;

private:
    int& counter_;
};

void SetAlphaZero(engine::GameObject& object) {
    if (auto* group = object.GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(0);
}

bool IsInState(const engine::Animator* animator, const char* state) {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

} // namespace

void AD8ScreeningScaleHandler::OnEnable() {
    if (buttonNext) buttonNext->onClick.Subscribe(*this, [this] { OnButtonNextClicked(); });
    if (toggleYes)
        toggleYes->onValueChanged.Subscribe(*this, [this](bool isOn) { OnToggleYesValueChanged(isOn); });
    if (toggleNo)
        toggleNo->onValueChanged.Subscribe(*this, [this](bool isOn) { OnToggleNoValueChanged(isOn); });
}

void AD8ScreeningScaleHandler::Start() {
    currentQuestionIndex = 0;
    // The routines use these parts without testing them again, so nothing starts unless all are
    // present. The progress text and the confirm button are optional and tested where they are
    // used.
    if (!AD8QuestionsConfigure || AD8QuestionsConfigure->Questions.empty() || !textDisplay || !toggleYes ||
        !toggleNo || !buttonNext || !textDisplayAnimator || !toggleGroupDisplayAnimator ||
        !buttonNextDisplayAnimator || !imageLoadingAnimator) {
        engine::Log::Error("AD8ScreeningScaleHandler: questionnaire or screen parts missing, nothing to ask");
        return;
    }
    // The answers live in the shared asset: a new run must not count the last run's answers.
    AD8QuestionsConfigure->ClearAnswers();
    StartRoutine(Welcome());
}

void AD8ScreeningScaleHandler::FixedUpdate() {
    // Passed on at every fixed step, so a change to speed also reaches animations already under
    // way.
    for (engine::Animator* animator :
         {textDisplayAnimator, toggleGroupDisplayAnimator, buttonNextDisplayAnimator})
        if (animator) animator->SetFloat(kSpeedParameter, speed);
}

engine::Routine AD8ScreeningScaleHandler::Welcome() {
    PacingScope pacing(pacing_);
    co_await engine::NextFrame{};
    auto welcome = TextStep(AD8QuestionsConfigure->WelcomeText(), true);
    co_await welcome;
    auto stay = engine::Seconds{AD8QuestionsConfigure->WelocomeDurction()};
    co_await stay;
    auto question = QuestionStep(0, true);
    co_await question;
}

engine::Routine AD8ScreeningScaleHandler::TextStep(engine::LocalizedString text, bool first) {
    // Result passes first as true because it has just switched the text object off, and Hide would
    // then wait on an animator that is inactive.
    if (!textDisplay->text().empty() && !first) {
        auto hide = Hide(textDisplayAnimator);
        co_await hide;
    }
    textDisplay->SetText(text.GetLocalizedString());
    co_await engine::NextFrame{};
    auto show = Show(textDisplayAnimator);
    co_await show;
}

engine::Routine AD8ScreeningScaleHandler::QuestionStep(int index, bool first) {
    PacingScope pacing(pacing_);
    // This reference is held across the waits below, so Questions must not be resized while a step
    // runs.
    const auto& question = AD8QuestionsConfigure->Questions.at(static_cast<std::size_t>(index));
    toggleYes->SetIsOnWithoutNotify(false);
    toggleNo->SetIsOnWithoutNotify(false);
    // Before the first question there is nothing to take away. Later the old toggles and next
    // button must be gone before the new number appears.
    if (currentQuestionIndex > 0 && !first) {
        auto hideToggles = Hide(toggleGroupDisplayAnimator);
        co_await hideToggles;
        auto hideNext = Hide(buttonNextDisplayAnimator);
        co_await hideNext;
    }
    ShowProgress(index);
    auto number = TextStep(question.Index(), false);
    co_await number;
    auto numberStays = engine::Seconds{question.IndexDurction()};
    co_await numberStays;
    auto topic = TextStep(question.Topic(), false);
    co_await topic;
    auto topicStays = engine::Seconds{question.TopicDurction()};
    co_await topicStays;
    // The toggles come last, after number and topic have had their time. The scope ends with this
    // routine, and from then on Answer accepts a tap.
    auto showToggles = Show(toggleGroupDisplayAnimator);
    co_await showToggles;
}

engine::Routine AD8ScreeningScaleHandler::Result() {
    PacingScope pacing(pacing_);
    if (textProgress) textProgress->SetText("");
    toggleGroupDisplayAnimator->gameObject().SetActive(false);
    buttonNextDisplayAnimator->gameObject().SetActive(false);
    textDisplayAnimator->gameObject().SetActive(false);
    // The image's parent, if it has one, is switched, so whatever surrounds the image appears and
    // disappears with it.
    auto& loadingPanel = imageLoadingAnimator->gameObject().parent()
                             ? *imageLoadingAnimator->gameObject().parent()
                             : imageLoadingAnimator->gameObject();
    loadingPanel.SetActive(true);
    auto loading = engine::Seconds{AD8QuestionsConfigure->ResultDurction()};
    co_await loading;
    loadingPanel.SetActive(false);
    const int yes = AD8QuestionsConfigure->CountYesAnswers();
    // With 0 or 1 yes answers the good text is chosen, from 2 on the other one.
    auto result = TextStep(
        yes < 2 ? AD8QuestionsConfigure->ResultGoodText() : AD8QuestionsConfigure->ResultBadText(), true);
    co_await result;
    if (buttonConfirm) buttonConfirm->gameObject().SetActive(true);
    resultShown_ = true;
}

// Finishes once the trigger is set, without waiting for the animation to play; Hide does wait for
// its end.
engine::Routine AD8ScreeningScaleHandler::Show(engine::Animator* animator) {
    auto& object = animator->gameObject();
    // Alpha is cleared before activation, otherwise the element could be drawn at its old alpha
    // until the animator takes over.
    SetAlphaZero(object);
    object.SetActive(true);
    auto active = engine::Until{[&object] { return object.activeSelf(); }};
    co_await active;
    animator->SetTrigger(kDisplayState);
}

engine::Routine AD8ScreeningScaleHandler::Hide(engine::Animator* animator) {
    animator->SetTrigger(kHiddenState);
    // The hidden state fades the element out; it goes inactive once that has played.
    auto hidden = engine::Until{[animator] {
        // Both tests are needed: just after the trigger the animator may still be in the previous
        // state, whose time can already be past 1.
        const auto state = animator->GetCurrentAnimatorStateInfo(0);
        return state.IsName(kHiddenState) && state.normalizedTime >= 1.0f;
    }};
    co_await hidden;
    auto& object = animator->gameObject();
    object.SetActive(false);
    auto inactive = engine::Until{[&object] { return !object.activeSelf(); }};
    co_await inactive;
}

void AD8ScreeningScaleHandler::OnToggleYesValueChanged(bool isOn) {
    if (isOn) Answer(true, toggleNo);
}

void AD8ScreeningScaleHandler::OnToggleNoValueChanged(bool isOn) {
    if (isOn) Answer(false, toggleYes);
}

void AD8ScreeningScaleHandler::Answer(bool yes, engine::ui::Toggle* other) {
    if (!AD8QuestionsConfigure || resultStarted_) return;
    if (isPacing()) {
        // A tap while the next question is still coming in would answer a question not yet read.
        (yes ? toggleYes : toggleNo)->SetIsOnWithoutNotify(false);
        return;
    }
    // Until Next is pressed, choosing the other toggle simply overwrites the stored answer.
    AD8QuestionsConfigure->Questions.at(static_cast<std::size_t>(currentQuestionIndex)).Answer = yes;
    other->SetIsOnWithoutNotify(false);
    ShowNextButton();
}

void AD8ScreeningScaleHandler::ShowNextButton() {
    // Changing the answer must not set a visible button back to alpha 0 and play its entrance
    // again.
    if (IsInState(buttonNextDisplayAnimator, kDisplayState)) return;
    if (!toggleGroupDisplayAnimator->gameObject().activeSelf()) return;
    auto& object = buttonNextDisplayAnimator->gameObject();
    SetAlphaZero(object);
    object.SetActive(true);
    buttonNextDisplayAnimator->SetTrigger(kDisplayState);
}

void AD8ScreeningScaleHandler::ShowProgress(int index) {
    if (!textProgress) return;
    const auto pattern = engine::Localization::GetOr("AD8", "KEY_QUESTION_PROGRESS", "第 {0} 題，共 {1} 題");
    // Indices count from 0 but are shown from 1: index 0 with a last index of 7 gives 1 and 8.
    textProgress->SetText(engine::Format::Template(pattern, index + 1, lastQuestionIndex() + 1));
}

int AD8ScreeningScaleHandler::lastQuestionIndex() const {
    // Questions beyond the expected count are not asked, and a shorter asset ends at its own last
    // one. An empty one would give -1, which Start and OnButtonNextClicked rule out beforehand.
    const auto count = std::min(AD8QuestionsConfigure->Questions.size(),
                                AD8QuestionsConfigureScriptableObject::kExpectedQuestionCount);
    return static_cast<int>(count) - 1;
}

void AD8ScreeningScaleHandler::OnButtonNextClicked() {
    if (!AD8QuestionsConfigure || AD8QuestionsConfigure->Questions.empty() || isPacing() || resultStarted_)
        return;
    const auto& question =
        AD8QuestionsConfigure->Questions.at(static_cast<std::size_t>(currentQuestionIndex));
    // A stored no is an answer as well, so presence is tested and not the value.
    if (!question.Answer.has_value()) return;
    if (currentQuestionIndex >= lastQuestionIndex()) {
        // Stays set after Result has finished pacing, so the answers and the next button remain
        // closed from here on.
        resultStarted_ = true;
        StartRoutine(Result());
        return;
    }
    // Raised before the step starts, because QuestionStep tests it and Answer writes to the
    // question it names.
    ++currentQuestionIndex;
    StartRoutine(QuestionStep(currentQuestionIndex, false));
}

void AD8ScreeningScaleHandler::OnButtonConfirmClicked() {
    if (leaving_) return;
    // Never reset here, so repeated taps start a single scene load.
    leaving_ = true;
    StartRoutine(Common::AddressableManager::PUBLIC_LoadSceneAsync(SceneNames::kRoot,
                                                                   engine::LoadSceneMode::Single, true));
}

} // namespace MainApplication
