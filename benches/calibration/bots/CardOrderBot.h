#pragma once

#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"
#include "calibration/bots/OpenTopic.h"
#include "calibration/bots/TopicSlip.h"

#include "games/bm11/Bm11GameRuleManager.h"
#include "games/bm11/TopicData.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace calibration {

// Card order (both card sets): one tap per answer turn, on the button that holds the row's next card.
// A question to be missed taps another button's card at its middle tap.
class CardOrderBot : public GameBot {
public:
    void Start() override {
        game_ = engine::SceneManager::FindObjectOfType<Games::BM11::Bm11GameRuleManager>();
    }

    bool CanAct() override { return TopicOpen(game_) && game_->currentTopicData(); }

    void Act(bool right) override {
        const auto& question = *game_->currentTopicData();
        const int tap = game_->answerTimes();
        if (tap >= static_cast<int>(question.topicData.size())) return;
        const int next = question.ButtonIndexOf(question.topicData[static_cast<std::size_t>(tap)]);
        const int buttons = static_cast<int>(game_->grp_answerButtons.size());
        if (next < 0 || buttons < 2) return;
        const bool tapRight = slip_.TapIsRight(tap, static_cast<int>(question.topicData.size()), right);
        TapObject(
            *game_->grp_answerButtons[static_cast<std::size_t>(tapRight ? next : (next + 1) % buttons)]);
    }

private:
    engine::Ref<Games::BM11::Bm11GameRuleManager> game_;
    TopicSlip slip_;
};

} // namespace calibration
