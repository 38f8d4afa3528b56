#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"

#include "games/bm15/Bm15GameEffectHandler.h"
#include "games/bm15/Bm15GameRuleManager.h"
#include "games/bm15/Bm15GameUIHandler.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <memory>

namespace calibration {

namespace {

using namespace Games::BM15;

// Make five: presses the digit that makes five with the oldest ball, or, when wrong, the digit beside it
// on the row. Each ball is one answer turn, so the player answers the balls one after the other, an
// answer delay apart.
class Bm15Bot : public GameBot {
public:
    void Start() override {
        game_ = engine::SceneManager::FindObjectOfType<Bm15GameRuleManager>();
        balls_ = engine::SceneManager::FindObjectOfType<Bm15GameEffectHandler>();
        digits_ = engine::SceneManager::FindObjectOfType<Bm15GameUIHandler>();
    }

    bool CanAct() override {
        return game_.get() && game_->isSessionReady() && balls_.get() && digits_.get() &&
               !balls_->CurrentTopicDataList.empty() && RightButton() >= 0;
    }

    void Act(bool right) override {
        const int button = RightButton();
        const int shown = static_cast<int>(digits_->shownDigits().size());
        TapObject(
            *digits_->answerButtonList[static_cast<std::size_t>(right ? button : (button + 1) % shown)]);
    }

private:
    // The button of the oldest ball's digit, or -1 when the row does not offer it.
    int RightButton() const {
        const int digit = balls_->CurrentTopicDataList.front().AnswerNumber;
        const auto& shown = digits_->shownDigits();
        for (std::size_t i = 0; i < shown.size() && i < digits_->answerButtonList.size(); ++i)
            if (shown[i] == digit) return static_cast<int>(i);
        return -1;
    }

    engine::Ref<Bm15GameRuleManager> game_;
    engine::Ref<Bm15GameEffectHandler> balls_;
    engine::Ref<Bm15GameUIHandler> digits_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm15Bot() {
    return std::make_unique<Bm15Bot>();
}

} // namespace calibration
