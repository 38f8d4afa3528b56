/*
 * Moves and fades one score text from the moment ShowScore arms it until its time is up, then
 * destroys its own game object. Update does nothing before ShowScore, and nobody may keep using
 * the object after AnimationEvent.
 */
#include "games/bm15/ScoreEffectPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Games::BM15 {

void ScoreEffectPrefab::ShowScore(const std::string& scoreText, engine::Vector2 position) {
    if (Text_Score) Text_Score->SetText(scoreText);
    start_ = position;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(position);
    age_ = 0;
    shown_ = true;
}

void ScoreEffectPrefab::Update() {
    if (!shown_) return;
    age_ += engine::Time::deltaTime();
    const float t = static_cast<float>(std::min(1.0, age_ / kSeconds));
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({start_.x, start_.y + kRise * t});
    if (Text_Score) {
        auto color = Text_Score->color();
        // The square keeps the text readable early on: at 0.4 seconds it has risen 60 and still
        // has alpha 0.75.
        color.a = 1 - t * t;
        Text_Score->SetColor(color);
    }
    if (t >= 1) AnimationEvent();
}

void ScoreEffectPrefab::AnimationEvent() {
    shown_ = false;
    engine::Destroy(gameObject());
}

} // namespace Games::BM15
