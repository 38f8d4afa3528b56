#pragma once

#include "framework/games/Picture.h"
#include "games/bm09/BallonData.h"

#include "engine/core/Component.h"
#include "engine/ui/Vector2.h"

#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Games::BM09 {

// One balloon of the pool: it wears its shape's picture (the marked one for the answer) and rises at
// its own speed from below its sky until it has left the top, then hides. Positions are local to the
// sky's centre, y up; the sky's height stands for the screen height.
class Ballon : public engine::Component {
public:
    engine::ui::Image* Image_Ballon = nullptr;
    // The shape's mark drawn on the balloon.
    engine::ui::Text* Text_Shape = nullptr;
    std::vector<Common::Picture> heartShapes, starShapes, ballonShapes;
    std::vector<Common::Picture> heartShapes_answer, starShapes_answer, ballonShapes_answer;
    float skyHeight = 1376;
    // Sky units per speed unit: the game's speeds are in sky units already, the guide's are not.
    float unitLength = 1;

    // Centre to centre at the start, so the balloons of a topic spread over the start band.
    static constexpr float kStartSpacing = 110;

    // Start points for a topic's balloons below a sky of that height, apart from one another.
    [[nodiscard]] static std::vector<engine::Vector2> ScatterStarts(int count, float skyHeight);

    void PlayBallonEffect(float speed, const BallonData& data, engine::Vector2 start);
    void SetBollonShapeSprite(const BallonData& data);
    void StartMove(float speed, engine::Vector2 start);
    // Stops the rise and hides the balloon.
    void SetDefault();

    [[nodiscard]] bool isMoving() const { return moving_; }
    [[nodiscard]] const BallonData& data() const { return data_; }
    [[nodiscard]] float speed() const { return speed_; }

    void FixedUpdate() override;

private:
    [[nodiscard]] const std::vector<Common::Picture>& PicturesFor(const BallonData& data) const;

    BallonData data_;
    float speed_ = 0;
    bool moving_ = false;
};

} // namespace Games::BM09
