#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"
#include "calibration/bots/OpenTopic.h"

#include "games/bm03/Bm03GameRuleManager.h"
#include "games/bm03/Bm03GameUIHandler.h"
#include "games/bm03/HandSignalType.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <memory>

namespace calibration {

namespace {

using namespace Games::BM03;

// Hand-sign colours: taps the winning hand's colour, or the tie; a wrong answer takes the tie when a
// hand wins and green on a tie.
class Bm03Bot : public GameBot {
public:
    void Start() override {
        game_ = engine::SceneManager::FindObjectOfType<Bm03GameRuleManager>();
        view_ = engine::SceneManager::FindObjectOfType<Bm03GameUIHandler>();
    }

    bool CanAct() override { return view_.get() && TopicOpen(game_); }

    void Act(bool right) override {
        const auto answer = game_->topic().answerColor;
        const auto wrong =
            answer == HandSignalColorType::None ? HandSignalColorType::Green : HandSignalColorType::None;
        TapObject(ButtonFor(right ? answer : wrong));
    }

private:
    engine::ui::Button& ButtonFor(HandSignalColorType color) const {
        return color == HandSignalColorType::None
                   ? *view_->btn_tie
                   : *view_->answerButtons[static_cast<std::size_t>(AnswerIndex(color))];
    }

    engine::Ref<Bm03GameRuleManager> game_;
    engine::Ref<Bm03GameUIHandler> view_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm03Bot() {
    return std::make_unique<Bm03Bot>();
}

} // namespace calibration
