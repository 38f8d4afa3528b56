#pragma once

#include "framework/games/Picture.h"
#include "games/bm18/FruitBoardData.h"
#include "games/bm18/MoveDirect.h"

#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace engine {
class LocalizeStringEvent;
namespace ui {
class Image;
}
} // namespace engine

namespace Games::Common {
class FlipTurner;
}

namespace Games::BM18 {

// One fruit signboard of the pool: its fruit (a coloured shape with the fruit's name), its layer's
// size and drawing order, its slide to and fro, and its fall when it shows the right answer.
class FruitBoardGameObject : public engine::Component {
public:
    // Degrees a second the board tips over in its fall.
    static constexpr float kFallSpeed = 100;

    // Per layer, back to front: layer 0 takes the last.
    std::vector<engine::Vector3> boardScale;
    // Canvas units it slides each way.
    float moveOffset = 200;
    // The card that tips over; its turner sits on it, so the layer's scale on the board stays.
    engine::ui::Image* image_fruitBoard = nullptr;
    // The fruit on the card, a coloured shape under the fruit's name.
    engine::ui::Image* image_fruit = nullptr;
    engine::LocalizeStringEvent* text_fruitName = nullptr;
    Common::FlipTurner* turner = nullptr;
    // In FruitType order.
    std::vector<Common::Picture> fruitBaords;

    void SetBoardEffect(float speed, const FruitBoardData& fruitBoardData);
    void SetPosition();
    void SetUI();
    // Canvas units a second, on scaled time.
    void StartMove(float speed);
    void PlayCorrectEffect();
    void SetDefault();

    [[nodiscard]] const std::optional<FruitBoardData>& fruitBoardData() const { return fruitBoardData_; }
    [[nodiscard]] bool isSliding() const { return sliding_; }
    [[nodiscard]] bool isFalling() const;
    [[nodiscard]] engine::Vector3 localPosition() const;

    void Update() override;

private:
    std::optional<FruitBoardData> fruitBoardData_;
    bool sliding_ = false;
    float speed_ = 0;
    float lowerBound_ = 0;
    float upperBound_ = 0;
    MoveDirect moveDirect_ = MoveDirect::Left;
};

} // namespace Games::BM18
