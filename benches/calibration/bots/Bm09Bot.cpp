/*
 * Plays the balloon game by using the marked balloon's shape value directly as an index into the
 * answer buttons. That holds only while the shape values run from 0 without gaps and the buttons
 * stand in the same order.
 */
#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"
#include "calibration/bots/OpenTopic.h"

#include "games/bm09/Bm09GameRuleManager.h"
#include "games/bm09/Bm09GameUIHandler.h"
#include "games/bm09/TopicData.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <memory>

namespace calibration {

namespace {

using namespace Games::BM09;

// Rising balloons: taps the button of the marked balloon's shape, or, when wrong, the next shape's.
class Bm09Bot : public GameBot {
public:
    void Start() override {
        game_ = engine::SceneManager::FindObjectOfType<Bm09GameRuleManager>();
        view_ = engine::SceneManager::FindObjectOfType<Bm09GameUIHandler>();
    }

    bool CanAct() override {
        // One button per shape is required before a turn opens, since Act indexes answerButtons
        // without a bounds check.
        return view_.get() && TopicOpen(game_) && game_->currentTopicData() &&
               view_->answerButtons.size() == kAllShapeTypes.size();
    }

    void Act(bool right) override {
        const int shape = static_cast<int>(game_->currentTopicData()->_AnswerBallonData().shapeType);
        const int shapes = static_cast<int>(kAllShapeTypes.size());
        // The modulo takes a wrong answer for the last shape back to button 0; with five shapes,
        // shape 4 would give 0 and shape 1 would give 2.
        TapObject(*view_->answerButtons[static_cast<std::size_t>(right ? shape : (shape + 1) % shapes)]);
    }

private:
    engine::Ref<Bm09GameRuleManager> game_;
    engine::Ref<Bm09GameUIHandler> view_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm09Bot() {
    return std::make_unique<Bm09Bot>();
}

} // namespace calibration
