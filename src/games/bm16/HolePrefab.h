#pragma once

#include "framework/games/Picture.h"
#include "games/bm16/HoleData.h"

#include "engine/core/Component.h"

#include <functional>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Games::BM16 {

// One hole with its gopher: idle (down, not tappable), rising, up for its stay time, sinking. A tap
// while rising or up hands the gopher to the rule manager; a hit sends it straight down.
class HolePrefab : public engine::Component {
public:
    using HoleAction = std::function<void(const HoleData&)>;

    static constexpr float kUpY = 0;
    static constexpr float kDownY = -208;

    // Local units per frame at 60 frames a second, in game time.
    float moveSpeed = 2;
    engine::ui::Button* button_gophers = nullptr;
    // Shown on an angel only.
    engine::GameObject* halo = nullptr;
    Common::Picture angel_gophers_default, angel_gophers_hit, demon_gophers_default, demon_gophers_hit;
    engine::GameObject* gameObject_fault = nullptr;
    engine::ui::Image* image_fraction = nullptr;
    engine::ui::Text* text_fraction = nullptr;
    Common::Picture fraction_fivePoints, fraction_tenPoints, fraction_twentyPoints;

    void Initialize(HoleAction checkAnswer, HoleAction removeTopicData, std::function<void()> addMissAmount);
    void ShowCurrentTopicEffect(const HoleData& holeData);
    void PlayHideEffect(bool isHitted);
    void AdditionPointsEffect(int points);

    [[nodiscard]] bool isAppear() const { return isAppear_; }
    [[nodiscard]] bool isSinking() const { return state_ == State::Sinking; }
    [[nodiscard]] const HoleData& holeData() const { return holeData_; }
    [[nodiscard]] float gopherY() const;

    void Awake() override;
    void Update() override;

private:
    enum class State { Idle, Rising, Up, Sinking };

    // True once the gopher has reached y.
    bool MoveToward(float y);
    void FinishSinking();
    void SetGopherPicture(bool hit);

    HoleData holeData_;
    HoleAction checkAnswer_;
    HoleAction removeTopicData_;
    std::function<void()> addMissAmount_;
    State state_ = State::Idle;
    double upFor_ = 0;
    bool hitted_ = false;
    bool isAppear_ = false;
};

} // namespace Games::BM16
