#pragma once

#include "calibration/BotTaps.h"
#include "calibration/GameBot.h"

#include "games/bm02/Bm02GameEffectHandler.h"
#include "games/bm02/Bm02GameRuleManager.h"
#include "games/bm02/Bm02GameUIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace calibration {

// Same or different (BM02, BM13): taps the waiting screen's start, then judges each picture against
// the one before it. The game takes taps at any time, so a picture counts as open once it has
// replaced the one of the last answer.
class SameOrDifferentBot : public GameBot {
public:
    void Start() override {
        game_ = engine::SceneManager::FindObjectOfType<Games::BM02::Bm02GameRuleManager>();
        view_ = engine::SceneManager::FindObjectOfType<Games::BM02::Bm02GameUIHandler>();
        if (view_.get() && view_->Button_Start) TapObject(*view_->Button_Start);
    }

    bool CanAct() override {
        return game_.get() && view_.get() && game_->topic() && view_->Group_PlayingUI->activeInHierarchy() &&
               view_->Button_Same->interactable() &&
               engine::Time::time() >= answeredAt_ + Games::BM02::Bm02GameEffectHandler::kSwapDelay;
    }

    void Act(bool right) override {
        const bool same = game_->topic()->IsSame();
        TapObject(same == right ? *view_->Button_Same : *view_->Button_Different);
        answeredAt_ = engine::Time::time();
    }

private:
    engine::Ref<Games::BM02::Bm02GameRuleManager> game_;
    engine::Ref<Games::BM02::Bm02GameUIHandler> view_;
    double answeredAt_ = -1e9;
};

} // namespace calibration
