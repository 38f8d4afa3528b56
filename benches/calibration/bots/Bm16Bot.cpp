#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"

#include "games/bm16/Bm16GameUIHandler.h"
#include "games/bm16/HolePrefab.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <memory>

namespace calibration {

namespace {

using namespace Games::BM16;

// Whack-a-gopher: a whack game. A look hits one demon whose head shows above its hole; a wrong look hits
// an angel that shows instead, or, with none up, comes too late for the demon and hits nothing.
class Bm16Bot : public GameBot {
public:
    [[nodiscard]] Pace pace() const override { return Pace::Look; }

    void Start() override { board_ = engine::SceneManager::FindObjectOfType<Bm16GameUIHandler>(); }

    bool CanAct() override { return board_.get() && HeadShowing(GophersType::Demon); }

    void Act(bool right) override {
        if (auto* hole = HeadShowing(right ? GophersType::Demon : GophersType::Angel))
            TapObject(*hole->button_gophers);
    }

private:
    // A head shows once the gopher has risen this far out of its hole.
    static constexpr float kHeadHeight = 50;

    HolePrefab* HeadShowing(GophersType type) const {
        for (auto* hole : board_->holePrefabList)
            if (hole && hole->isAppear() && !hole->isSinking() && hole->holeData().gophersType == type &&
                hole->gopherY() > HolePrefab::kDownY + kHeadHeight)
                return hole;
        return nullptr;
    }

    engine::Ref<Bm16GameUIHandler> board_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm16Bot() {
    return std::make_unique<Bm16Bot>();
}

} // namespace calibration
