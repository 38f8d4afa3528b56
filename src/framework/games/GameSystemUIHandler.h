#pragma once

#include "framework/games/IGameSystemUIHandler.h"
#include "framework/games/SystemBarStyle.h"

#include "engine/core/Component.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace Games::Common::System {

// The in-game system bar: score, time left, pause, continue and front page. It runs the session
// countdown for the rule manager. Each game's bar derives from it and picks its style.
class GameSystemUIHandler : public engine::Component, public IGameSystemUIHandler {
public:
    engine::GameObject* grp_pausePanel = nullptr;
    engine::ui::Button* btn_pause = nullptr;
    engine::ui::Button* btn_continue = nullptr;
    engine::ui::Button* btn_fontPage = nullptr;
    engine::ui::Text* txt_totalFraction = nullptr;
    engine::ui::Text* txt_countdownTimer = nullptr;
    SystemBarStyle style;

    [[nodiscard]] IComponent* Component() const override { return component_; }
    void SetComponent(IComponent* component) override { component_ = component; }
    [[nodiscard]] Action onFontPageButtonClicked() const override { return onFontPageButtonClicked_; }
    void SetOnFontPageButtonClicked(Action action) override { onFontPageButtonClicked_ = std::move(action); }
    void StartGameCountdown(Duration limitTime, Action timeOutCallback) override;
    [[nodiscard]] Duration remainTimer() const override { return remainTimer_; }
    void SetRemainTimer(Duration remain) override { remainTimer_ = remain; }
    void RefreshFractionUI(int fraction) override;
    [[nodiscard]] bool isPaused() const override { return paused_; }

    void OnPauseButtonCliecked();
    void OnContinuButtonClicked();

    // Binds the buttons; the front page takes the action the rule manager set at its creation.
    void OnEnable() override;
    // A bar that goes while paused must not leave the app frozen.
    void OnDestroy() override;

private:
    engine::Routine Countdown(Action timeOutCallback);
    // One second off; true once the time is up.
    bool TickOneSecond();
    engine::Routine CountUpFraction(int fraction);
    void ShowFraction(int fraction);
    void LogSessionSeconds(Duration limitTime) const;

    IComponent* component_ = nullptr;
    Action onFontPageButtonClicked_;
    Duration remainTimer_{0};
    bool paused_ = false;
    double shownFraction_ = 0;
    engine::RoutineHandle countdown_;
};

} // namespace Games::Common::System
