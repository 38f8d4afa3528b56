#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"

#include "games/bm17/Bm17GameRuleManager.h"
#include "games/bm17/Bm17GameUIHandler.h"
#include "games/bm17/TilePrefab.h"
#include "games/bm17/TopicData.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <memory>

namespace calibration {

namespace {

using namespace Games::BM17;

// Tile pairs: one tile per answer turn; the player remembers the whole preview. An attempt's first
// tile is a tile of a pair not found yet; its second is the partner, or, when wrong, another face-down
// tile (when only the partner is left face down, the attempt cannot go wrong).
class Bm17Bot : public GameBot {
public:
    void Start() override {
        game_ = engine::SceneManager::FindObjectOfType<Bm17GameRuleManager>();
        board_ = engine::SceneManager::FindObjectOfType<Bm17GameUIHandler>();
    }

    bool CanAct() override {
        return board_.get() && game_.get() && game_->isSessionReady() && !game_->isChecking() &&
               !game_->isDealing() && game_->topicData() && Find([](const TileData&) { return true; });
    }

    void Act(bool right) override {
        const auto& first = game_->firstTile();
        TilePrefab* tile = nullptr;
        if (!first)
            tile = Find([](const TileData& t) { return t.tileType == TileType::Pair; });
        else if (right || !(tile = Find([&](const TileData& t) { return !t.Matches(*first); })))
            tile = Find([&](const TileData& t) { return t.Matches(*first); });
        if (tile) TapObject(*tile->button_tile);
    }

private:
    // The tile object of the first tile still in the deal that can be tapped and passes `wanted`.
    template <class Wanted> TilePrefab* Find(Wanted wanted) const {
        for (const auto& data : game_->topicData()->topicTileList) {
            auto* tile = board_->TileAt(data.prefabIndex);
            if (tile && tile->isTappable() && wanted(data)) return tile;
        }
        return nullptr;
    }

    engine::Ref<Bm17GameRuleManager> game_;
    engine::Ref<Bm17GameUIHandler> board_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm17Bot() {
    return std::make_unique<Bm17Bot>();
}

} // namespace calibration
