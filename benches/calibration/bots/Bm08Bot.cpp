#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"
#include "calibration/bots/OpenTopic.h"

#include "games/bm08/Bm08GameRuleManager.h"
#include "games/bm08/Bm08GameUIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <memory>

namespace calibration {

namespace {

using namespace Games::BM08;

// Treasure chests: once the swaps end and the chests can be tapped, taps the chest that holds the gem,
// or, when wrong, the chest beside it.
class Bm08Bot : public GameBot {
public:
    void Start() override {
        game_ = engine::SceneManager::FindObjectOfType<Bm08GameRuleManager>();
        view_ = engine::SceneManager::FindObjectOfType<Bm08GameUIHandler>();
    }

    bool CanAct() override {
        return view_.get() && TopicOpen(game_) && game_->currentTopicData() &&
               !view_->treasureChests.empty() &&
               view_->treasureChests.front()->gameObject().activeInHierarchy();
    }

    void Act(bool right) override {
        const int gem = game_->currentTopicData()->diamondEndIndex;
        const int chests = static_cast<int>(view_->treasureChests.size());
        TapObject(*view_->treasureChests[static_cast<std::size_t>(right ? gem : (gem + 1) % chests)]);
    }

private:
    engine::Ref<Bm08GameRuleManager> game_;
    engine::Ref<Bm08GameUIHandler> view_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm08Bot() {
    return std::make_unique<Bm08Bot>();
}

} // namespace calibration
