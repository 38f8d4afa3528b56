/*
 * Plays the colour word game by testing the data on each shown button against the current topic.
 * The same search serves both answers: it returns the first button whose rightness matches the one
 * asked for.
 */
#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"
#include "calibration/bots/OpenTopic.h"

#include "games/bm05/AnswerButton.h"
#include "games/bm05/Bm05GameRuleManager.h"
#include "games/bm05/Bm05GameUIHandler.h"
#include "games/bm05/TopicData.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <memory>

namespace calibration {

namespace {

using namespace Games::BM05;

// Colour words: taps the button that names the word's ink, or, when wrong, another shown button.
class Bm05Bot : public GameBot {
public:
    void Start() override {
        game_ = engine::SceneManager::FindObjectOfType<Bm05GameRuleManager>();
        view_ = engine::SceneManager::FindObjectOfType<Bm05GameUIHandler>();
    }

    bool CanAct() override {
        // ButtonFor reads the view and the topic without checks of its own, so it comes after
        // them. Asking for the right button also holds the turn back until that button is shown.
        return view_.get() && TopicOpen(game_) && game_->currentTopicData() && ButtonFor(true);
    }

    void Act(bool right) override {
        // With no wrong button on show the search gives null and nothing is tapped.
        if (auto* button = ButtonFor(right)) TapObject(*button->btn_answer);
    }

private:
    AnswerButton* ButtonFor(bool right) const {
        for (auto* button : view_->lastAnswer())
            if (game_->currentTopicData()->IsRight(button->data()) == right) return button;
        return nullptr;
    }

    engine::Ref<Bm05GameRuleManager> game_;
    engine::Ref<Bm05GameUIHandler> view_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm05Bot() {
    return std::make_unique<Bm05Bot>();
}

} // namespace calibration
