/*
 * Looks up the medicine rows and the bowls once at the start, then turns each look into one tap on
 * a bowl. CanAct has to hold before Act runs, since Act dereferences both objects and takes a
 * remainder by the bowl count without checking them again.
 */
#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"

#include "games/bm12/BowlHandler.h"
#include "games/bm12/BowlPosition.h"
#include "games/bm12/MedicineDropHandler.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/PointerClickTrigger.h"

#include <memory>

namespace calibration {

namespace {

using namespace Games::BM12;

// Medicine bowls: a tap game. Each look taps the bowl under the lowest row's medicine, or, when wrong,
// the bowl beside it.
class Bm12Bot : public GameBot {
public:
    [[nodiscard]] Pace pace() const override { return Pace::Look; }

    void Start() override {
        rows_ = engine::SceneManager::FindObjectOfType<MedicineDropHandler>();
        bowls_ = engine::SceneManager::FindObjectOfType<BowlHandler>();
    }

    bool CanAct() override { return rows_.get() && bowls_.get() && !bowls_->bowls.empty(); }

    void Act(bool right) override {
        const auto count = static_cast<int>(bowls_->bowls.size());
        const int target = rows_->currentThirdRowData().pos;
        // The remainder wraps past the last bowl: with 3 bowls and target 2, a wrong look taps (2
        // + 1) % 3 = 0.
        const int tapped = right ? target : (target + 1) % count;
        TapObject(*bowls_->bowls[static_cast<std::size_t>(tapped)]);
    }

private:
    engine::Ref<MedicineDropHandler> rows_;
    engine::Ref<BowlHandler> bowls_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm12Bot() {
    return std::make_unique<Bm12Bot>();
}

} // namespace calibration
