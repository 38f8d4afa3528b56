/*
 * Plays the juice drop game at the Look pace, so the session may call Act several times per look
 * and asks CanAct before each hit. Both methods read the drop handler's current target afresh, so
 * the bot keeps no memory between hits.
 */
#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"

#include "games/bm01/BottleHandler.h"
#include "games/bm01/JuiceDropHandler.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <memory>

namespace calibration {

namespace {

using namespace Games::BM01;

// Juice drop: a tap game. Each look taps the bottle under the lowest drop, or, when wrong, the next one.
class Bm01Bot : public GameBot {
public:
    [[nodiscard]] Pace pace() const override { return Pace::Look; }

    void Start() override {
        drops_ = engine::SceneManager::FindObjectOfType<JuiceDropHandler>();
        bottles_ = engine::SceneManager::FindObjectOfType<BottleHandler>();
    }

    bool CanAct() override {
        // The handlers are checked first because both are dereferenced to find the target's
        // bottle.
        return drops_.get() && bottles_.get() && Bottle(drops_->target()).interactable();
    }

    void Act(bool right) override {
        const auto target = drops_->target();
        // The modulo wraps a miss from the last column to column 0, so it still lands on a real
        // bottle.
        TapObject(Bottle(right ? target : ToJuicePosition((ColumnOf(target) + 1) % kJuicePositionCount)));
    }

private:
    engine::ui::Button& Bottle(JuicePosition position) const {
        switch (position) {
        case JuicePosition::Middle:
            return *bottles_->bottle_middle;
        case JuicePosition::Right:
            return *bottles_->bottle_right;
        case JuicePosition::Left:
            break;
        }
        // Left shares this return with any unlisted value, so every path yields a bottle.
        return *bottles_->bottle_left;
    }

    engine::Ref<JuiceDropHandler> drops_;
    engine::Ref<BottleHandler> bottles_;
};

} // namespace

std::unique_ptr<GameBot> MakeBm01Bot() {
    return std::make_unique<Bm01Bot>();
}

} // namespace calibration
