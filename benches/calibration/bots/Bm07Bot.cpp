#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"
#include "calibration/bots/OpenTopic.h"
#include "calibration/bots/TopicSlip.h"

#include "games/bm07/Bm07GameRuleManager.h"
#include "games/bm07/Bm07GameUIHandler.h"
#include "games/bm07/CloudPrefab.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <memory>

namespace calibration {

namespace {

using namespace Games::BM07;

// Cloud order: one tap per answer turn, in the order the clouds appeared. A topic to be missed taps a
// later cloud at its middle tap; a topic of one cloud has no other cloud to tap, so it is always solved.
class Bm07Bot : public GameBot {
public:
    void Start() override {
        game_ = engine::SceneManager::FindObjectOfType<Bm07GameRuleManager>();
        view_ = engine::SceneManager::FindObjectOfType<Bm07GameUIHandler>();
    }

    bool CanAct() override {
        return view_.get() && TopicOpen(game_) && game_->topicData() &&
               !game_->topicData()->cloudDatas.empty();
    }

    void Act(bool right) override {
        const auto& topic = *game_->topicData();
        const auto& left = topic.cloudDatas;
        const int tap = topic.level - static_cast<int>(left.size());
        const bool tapRight = slip_.TapIsRight(tap, topic.level, right) || left.size() < 2;
        // A wrong tap picks the cloud after the next one: the player swapped two in memory.
        if (auto* cloud = view_->CloudAt(left[tapRight ? 0 : 1].cloudIndex)) TapObject(*cloud->btn_cloud);
    }

private:
    engine::Ref<Bm07GameRuleManager> game_;
    engine::Ref<Bm07GameUIHandler> view_;
    TopicSlip slip_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm07Bot() {
    return std::make_unique<Bm07Bot>();
}

} // namespace calibration
