/*
 * Plays the balance scale game by asking the current topic which shown object is right and tapping
 * the button paired with it. CanAct and Act share ButtonFor, so a turn opens only once the right
 * button can be found.
 */
#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"
#include "calibration/bots/OpenTopic.h"

#include "games/bm04/Bm04GameRuleManager.h"
#include "games/bm04/Bm04GameUIHandler.h"
#include "games/bm04/TopicData.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <memory>

namespace calibration {

namespace {

using namespace Games::BM04;

// Balance scale: taps the heaviest of the shown objects, or, when wrong, another one.
class Bm04Bot : public GameBot {
public:
    void Start() override {
        game_ = engine::SceneManager::FindObjectOfType<Bm04GameRuleManager>();
        view_ = engine::SceneManager::FindObjectOfType<Bm04GameUIHandler>();
    }

    bool CanAct() override {
        // The order matters: ButtonFor dereferences the view, the game and the topic, so it runs
        // last.
        return view_.get() && TopicOpen(game_) && game_->currentTopicData() && ButtonFor(true);
    }

    void Act(bool right) override {
        // A wrong answer finds no button when every shown object is right; the turn then passes
        // without a tap.
        if (auto* button = ButtonFor(right)) TapObject(*button);
    }

private:
    engine::ui::Button* ButtonFor(bool right) const {
        const auto& shown = view_->shownObjects();
        const auto& buttons = view_->lastAnswer();
        // Objects and buttons are paired by position, and the double bound stops at the shorter
        // list if their lengths differ.
        for (std::size_t k = 0; k < shown.size() && k < buttons.size(); ++k)
            if (game_->currentTopicData()->IsRight(shown[k]) == right) return buttons[k];
        return nullptr;
    }

    engine::Ref<Bm04GameRuleManager> game_;
    engine::Ref<Bm04GameUIHandler> view_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm04Bot() {
    return std::make_unique<Bm04Bot>();
}

} // namespace calibration
