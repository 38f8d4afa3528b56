#pragma once

#include "engine/automation/ScriptDriver.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::automation {

// A seeded stream of random user events, as the mobile platforms' UI exercisers send: touches anywhere
// on the canvas and on the visible controls, drags, back presses and pauses of a few seconds. After
// every event the app's check runs and no error line may reach the log but the expected ones; now and
// then, and at the end, back presses must lead to the home. Each event is kept as a script line, so a
// failing seed replays as a script.
class Monkey {
public:
    Monkey(Engine& engine, const AutomationHooks& hooks, std::uint32_t seed);

    // "" when all events passed their checks (or the app quit), else the fault and the event it followed.
    std::string Run(int events);
    // The events sent so far, one script line each.
    [[nodiscard]] const std::vector<std::string>& script() const { return script_; }
    [[nodiscard]] int eventsSent() const { return sent_; }
    [[nodiscard]] int relaunches() const { return relaunches_; }

private:
    void SendOne();
    void Touch(float x, float y);
    void Drag(float fromX, float fromY, float toX, float toY);
    void Back();
    // True when the app, having quit, was started again.
    bool Relaunch();
    void Frames(int count);
    [[nodiscard]] std::string BackHome();
    [[nodiscard]] std::string UnexpectedError();
    [[nodiscard]] float Between(float low, float high);
    [[nodiscard]] int Between(int low, int high);

    Engine& engine_;
    const AutomationHooks& hooks_;
    std::mt19937 random_;
    std::vector<std::string> script_;
    std::vector<std::string> errors_;
    int sent_ = 0;
    int relaunches_ = 0;
};

} // namespace engine::automation
