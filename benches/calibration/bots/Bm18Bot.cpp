/*
 * Answers the open question by pressing one fruit's button, found by using the fruit's enum value
 * as an index. CanAct checks the scene objects and the question that Act then uses unchecked, so
 * it has to hold first. No press is recorded here; each turn reads the current question anew.
 */
#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"
#include "calibration/bots/OpenTopic.h"

#include "games/bm18/Bm18GameRuleManager.h"
#include "games/bm18/Bm18GameUIHandler.h"
#include "games/bm18/TopicData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <memory>

namespace calibration {

namespace {

using namespace Games::BM18;

// Most frequent fruit: presses the fruit on the most boards, or, when wrong, the runner-up (a miscount).
// A wrong press leaves the question open, so the player answers it again after another delay.
class Bm18Bot : public GameBot {
public:
    void Start() override {
        game_ = engine::SceneManager::FindObjectOfType<Bm18GameRuleManager>();
        view_ = engine::SceneManager::FindObjectOfType<Bm18GameUIHandler>();
    }

    bool CanAct() override {
        if (!view_.get() || !TopicOpen(game_) || !game_->currentTopicData()) return false;
        auto* button = ButtonOf(game_->currentTopicData()->answerFruitType);
        return button && button->gameObject().activeInHierarchy();
    }

    void Act(bool right) override {
        const auto& question = *game_->currentTopicData();
        if (auto* button = ButtonOf(right ? question.answerFruitType : RunnerUp(question)))
            TapObject(*button);
    }

private:
    static FruitType RunnerUp(const TopicData& question) {
        FruitType best = question.answerFruitType;
        // Below zero, so a fruit counted 0 times can still be picked. The strict comparison keeps
        // the first of equals: with other fruits at 2, 3 and 3, the earlier 3 wins. If the
        // question lists no other fruit, the answer itself is returned.
        int most = -1;
        for (const auto fruit : question.topicFruitTypes)
            if (fruit != question.answerFruitType && question.CountOf(fruit) > most) {
                best = fruit;
                most = question.CountOf(fruit);
            }
        return best;
    }

    engine::ui::Button* ButtonOf(FruitType fruit) const {
        // A negative value would become a huge index, so the single bound check gives null at
        // either end.
        const auto index = static_cast<std::size_t>(fruit);
        return index < view_->answerButtons.size() ? view_->answerButtons[index] : nullptr;
    }

    engine::Ref<Bm18GameRuleManager> game_;
    engine::Ref<Bm18GameUIHandler> view_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm18Bot() {
    return std::make_unique<Bm18Bot>();
}

} // namespace calibration
