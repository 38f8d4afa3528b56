#pragma once

#include "framework/games/GameRuleManager.h"
#include "games/bm01/JuicePosition.h"

#include "engine/core/Event.h"

#include <array>

namespace Games::BM01 {

class BottleHandler;
class JuiceDropHandler;

// The juice-drop reaction game: tap the bottle under the lowest drop. A right tap moves the drops down
// at once and pours juice into that bottle; a wrong tap is neither scored nor recorded. No levels.
class Bm01GameRuleManager : public Common::GameRuleManager {
public:
    JuiceDropHandler* juiceDropHandler = nullptr;
    BottleHandler* bottleHandler = nullptr;

    // At the first frame: drops drawn, hint started, bottles clickable, countdown running.
    void StartGame() override;
    // Bottles stop taking taps, then the hand-off to the result scene.
    void StopGame() override;
    void CheckAnswer(JuicePosition juiceBottlePosition);
    // Pours one right answer's juice into the bottle; returns its new count.
    int FreshBottleFraction(JuicePosition juiceBottlePosition);
    // Scores and records one right answer, timed from the previous one.
    void FreshPlayerScoreData();

    [[nodiscard]] int fraction_left() const { return bottles_[0]; }
    [[nodiscard]] int fraction_middle() const { return bottles_[1]; }
    [[nodiscard]] int fraction_right() const { return bottles_[2]; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

private:
    std::array<int, kJuicePositionCount> bottles_{};
};

} // namespace Games::BM01
