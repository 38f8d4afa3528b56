/*
 * Drives one pooled cloud through its animator states and keeps its button, result mark and canvas
 * group in step with them. FreshTopic only stores and moves the cloud; PlayAppearAnimation shows
 * it and SetCloudDefault hides it again for reuse.
 */
#include "games/bm07/CloudPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Games::BM07 {

void CloudPrefab::Initialize(std::function<void()> onTap) {
    if (btn_cloud) btn_cloud->onClick.Subscribe(*this, std::move(onTap));
}

void CloudPrefab::FreshTopic(const CloudData& data) {
    cloudData = data;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(data.localPosition);
}

void CloudPrefab::PlayAppearAnimation(int normalizedTime) {
    // The button stays off until a caller turns it on through SwitchButtonFeature.
    SwitchButtonFeature(false);
    if (resultPrompt) resultPrompt->gameObject().SetActive(false);
    SetShown(true);
    Play(kAppear, static_cast<float>(normalizedTime));
}

void CloudPrefab::PlayPromptAnimation() {
    Play(kPrompt);
}

void CloudPrefab::ShowAnswer(bool isCorrect) {
    // A wrong cloud keeps its button as it was; only a right one is switched off here.
    if (isCorrect) SwitchButtonFeature(false);
    Play(isCorrect ? kFade : kWhite);
    if (!resultPrompt) return;
    (isCorrect ? correct : fault).ApplyTo(*resultPrompt);
    resultPrompt->gameObject().SetActive(true);
}

void CloudPrefab::SetCloudDefault() {
    if (resultPrompt) resultPrompt->gameObject().SetActive(false);
    SetShown(false);
    Play(kDefault);
}

void CloudPrefab::SwitchButtonFeature(bool enable) {
    if (btn_cloud) btn_cloud->SetInteractable(enable);
}

void CloudPrefab::Play(const char* state, float normalizedTime) {
    if (animator) animator->Play(state, 0, normalizedTime);
}

// Showing leaves alpha alone, so the cloud becomes visible only through the state played next.
void CloudPrefab::SetShown(bool shown) {
    shown_ = shown;
    if (!canvasGroup) return;
    canvasGroup->SetBlocksRaycasts(shown);
    // The animator fades it in; hidden is hidden at once.
    if (!shown) canvasGroup->SetAlpha(0);
}

} // namespace Games::BM07
