/*
 * Plays the block position game, where one topic takes several taps. The game's list of answered
 * cells is the bot's only record of progress: its size gives the number of the current tap, and
 * its contents tell NextBlock which blocks to pass over. TopicSlip decides whether this tap is
 * right, and the chosen cell indexes the view's buttons.
 */
#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"
#include "calibration/bots/TopicSlip.h"

#include "games/bm10/Bm10GameRuleManager.h"
#include "games/bm10/Bm10GameUIHandler.h"
#include "games/bm10/TopicData.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <memory>

namespace calibration {

namespace {

using namespace Games::BM10;

// Block positions: one tap per answer turn, on a block not found yet. A topic to be missed taps an
// empty cell at its middle tap.
class Bm10Bot : public GameBot {
public:
    void Start() override {
        game_ = engine::SceneManager::FindObjectOfType<Bm10GameRuleManager>();
        view_ = engine::SceneManager::FindObjectOfType<Bm10GameUIHandler>();
    }

    bool CanAct() override {
        // Readiness is read from the game itself, with both references tested before they are
        // used.
        return view_.get() && game_.get() && game_->isSessionReady() && game_->startAnswer() &&
               game_->currentTopicData();
    }

    void Act(bool right) override {
        const auto& topic = *game_->currentTopicData();
        const auto& found = game_->answeredIndex();
        const int tap = static_cast<int>(found.size());
        const int cell =
            slip_.TapIsRight(tap, topic.answerAmount, right) ? NextBlock(topic) : EmptyCell(topic);
        // Both searches return -1 when they find no cell, and the upper bound covers a grid with
        // more cells than buttons; in either case nothing is tapped.
        if (cell >= 0 && cell < static_cast<int>(view_->answerButtons.size()))
            TapObject(*view_->answerButtons[static_cast<std::size_t>(cell)]);
    }

private:
    int NextBlock(const TopicData& topic) const {
        const auto& found = game_->answeredIndex();
        // Takes blocks in the topic's own order: with blocks 2, 5, 7 and 2 already found, the next
        // is 5.
        for (int cell : topic.answerGridIndexData)
            if (std::find(found.begin(), found.end(), cell) == found.end()) return cell;
        return -1;
    }

    // Picks the lowest cell without a block, so the same topic always gives the same wrong cell.
    static int EmptyCell(const TopicData& topic) {
        for (int cell = 0; cell < topic.totalGridAmount; ++cell)
            if (!topic.IsBlock(cell)) return cell;
        return -1;
    }

    engine::Ref<Bm10GameRuleManager> game_;
    engine::Ref<Bm10GameUIHandler> view_;
    TopicSlip slip_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm10Bot() {
    return std::make_unique<Bm10Bot>();
}

} // namespace calibration
