/*
 * Plays the missing operator game by turning the topic's answer symbol into an index into the
 * view's answer buttons. This relies on the buttons standing in SymbolIndex order.
 */
#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"
#include "calibration/bots/OpenTopic.h"

#include "games/bm06/Bm06GameRuleManager.h"
#include "games/bm06/Bm06GameUIHandler.h"
#include "games/bm06/MathematicsSymbol.h"
#include "games/bm06/TopicData.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <memory>

namespace calibration {

namespace {

using namespace Games::BM06;

// Missing operator: taps the operator that makes the equation hold, or, when wrong, the next button.
class Bm06Bot : public GameBot {
public:
    void Start() override {
        game_ = engine::SceneManager::FindObjectOfType<Bm06GameRuleManager>();
        view_ = engine::SceneManager::FindObjectOfType<Bm06GameUIHandler>();
    }

    bool CanAct() override {
        // Requiring one button per symbol keeps both the right index and the wrapped wrong one
        // inside answerButtons when Act runs.
        return view_.get() && TopicOpen(game_) && game_->currentTopicData() &&
               view_->answerButtons.size() == kMathematicsSymbolCount;
    }

    void Act(bool right) override {
        const int answer = SymbolIndex(game_->currentTopicData()->answerSymbol);
        // With four symbols, answer 3 would give wrong button 0; the wrong button differs from the
        // answer as long as there are at least two symbols.
        const int tapped = right ? answer : (answer + 1) % kMathematicsSymbolCount;
        TapObject(*view_->answerButtons[static_cast<std::size_t>(tapped)]);
    }

private:
    engine::Ref<Bm06GameRuleManager> game_;
    engine::Ref<Bm06GameUIHandler> view_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm06Bot() {
    return std::make_unique<Bm06Bot>();
}

} // namespace calibration
