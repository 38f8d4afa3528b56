#include "framework/games/GameSystemUIHandler.h"

#include "framework/games/CountdownText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace Games::Common::System {

void GameSystemUIHandler::OnEnable() {
    if (btn_pause) btn_pause->onClick.Subscribe(*this, [this] { OnPauseButtonCliecked(); });
    if (btn_continue) btn_continue->onClick.Subscribe(*this, [this] { OnContinuButtonClicked(); });
    // Read when pressed: the rule manager hooks it once the scene is awake.
    if (btn_fontPage)
        btn_fontPage->onClick.Subscribe(*this, [this] {
            if (onFontPageButtonClicked_) onFontPageButtonClicked_();
        });
}

void GameSystemUIHandler::OnDestroy() {
    engine::Time::SetTimeScale(1);
}

void GameSystemUIHandler::OnPauseButtonCliecked() {
    paused_ = true;
    engine::Time::SetTimeScale(0);
    if (grp_pausePanel) grp_pausePanel->SetActive(true);
}

void GameSystemUIHandler::OnContinuButtonClicked() {
    paused_ = false;
    engine::Time::SetTimeScale(1);
    if (grp_pausePanel) grp_pausePanel->SetActive(false);
}

void GameSystemUIHandler::StartGameCountdown(Duration limitTime, Action timeOutCallback) {
    LogSessionSeconds(limitTime);
    remainTimer_ = limitTime;
    // A second start replaces the first, so one session never times out twice.
    if (countdown_.isRunning()) StopRoutine(countdown_);
    countdown_ = StartRoutine(Countdown(std::move(timeOutCallback)));
}

engine::Routine GameSystemUIHandler::Countdown(Action timeOutCallback) {
    // Ticks aim at whole seconds from the start, so frame lengths do not add up into drift.
    double nextTick = engine::Time::time();
    for (;;) {
        nextTick += 1;
        co_await engine::Seconds{nextTick - engine::Time::time()};
        if (TickOneSecond()) break;
    }
    if (timeOutCallback) timeOutCallback();
}

bool GameSystemUIHandler::TickOneSecond() {
    remainTimer_ -= Duration{1};
    if (txt_countdownTimer) txt_countdownTimer->SetText(CountdownText::Format(remainTimer_.count()));
    return remainTimer_.count() <= 0;
}

void GameSystemUIHandler::RefreshFractionUI(int fraction) {
    if (style.countUpFraction)
        StartRoutine(CountUpFraction(fraction));
    else
        ShowFraction(fraction);
}

engine::Routine GameSystemUIHandler::CountUpFraction(int fraction) {
    // Several count-ups may run at once; each climbs until the shown score reaches its own target.
    while (shownFraction_ < fraction) {
        shownFraction_ += engine::Time::fixedDeltaTime() * 10;
        ShowFraction(static_cast<int>(shownFraction_));
        co_await engine::FixedStep{};
    }
    shownFraction_ = fraction;
}

void GameSystemUIHandler::ShowFraction(int fraction) {
    if (txt_totalFraction) txt_totalFraction->SetText(std::to_string(fraction));
}

void GameSystemUIHandler::LogSessionSeconds(Duration limitTime) const {
    const std::string seconds = std::to_string(static_cast<long long>(limitTime.count()));
    switch (style.secondsLog) {
    case SystemBarStyle::SecondsLog::Warning:
        engine::Log::Warning(seconds);
        break;
    case SystemBarStyle::SecondsLog::Info:
        engine::Log::Info(seconds);
        break;
    case SystemBarStyle::SecondsLog::None:
        break;
    }
}

} // namespace Games::Common::System
