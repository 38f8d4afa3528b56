#pragma once

#include <chrono>
#include <functional>

namespace Games::Common::System {

class IComponent;

using Duration = std::chrono::duration<double>;
using Action = std::function<void()>;

// What a rule manager may ask of its scene's system bar; it knows the bar only through this.
class IGameSystemUIHandler {
public:
    virtual ~IGameSystemUIHandler() = default;

    [[nodiscard]] virtual IComponent* Component() const = 0;
    virtual void SetComponent(IComponent* component) = 0;
    [[nodiscard]] virtual Action onFontPageButtonClicked() const = 0;
    virtual void SetOnFontPageButtonClicked(Action action) = 0;
    // Counts limitTime down in whole seconds of game time and calls timeOutCallback once at zero.
    virtual void StartGameCountdown(Duration limitTime, Action timeOutCallback) = 0;
    [[nodiscard]] virtual Duration remainTimer() const = 0;
    virtual void SetRemainTimer(Duration remain) = 0;
    virtual void RefreshFractionUI(int fraction) = 0;
    // True while the pause panel holds the game; answers are refused then.
    [[nodiscard]] virtual bool isPaused() const = 0;
};

} // namespace Games::Common::System
