/*
 * Runs one pooled balloon from its start below the sky to its exit above it. PlayBallonEffect
 * shows it, dresses it and sets it moving; FixedUpdate raises it until it is well past the top,
 * and SetDefault then hides it, ready for another PlayBallonEffect. Start points come from
 * ScatterStarts, which works for a whole topic at once so the balloons keep apart.
 */
#include "games/bm09/Ballon.h"

#include "framework/games/ScatterPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Games::BM09 {

namespace {

constexpr float kHalfWidthOfStart = 500;
constexpr float kStartBelowLow = 300;
constexpr float kStartBelowHigh = 200;
// In a sky 1376 high the top edge is at y 688, so a balloon hides once it passes 988.
constexpr float kVanishAbove = 300;

} // namespace

std::vector<engine::Vector2> Ballon::ScatterStarts(int count, float skyHeight) {
    // Halved in whole numbers: 1376 gives 688, and the start band then runs from y -988 to -888.
    const float half = static_cast<float>(static_cast<int>(skyHeight) / 2);
    // 200 to 300 below the sky's bottom edge, across the middle of the sky.
    const engine::Rect band{-kHalfWidthOfStart, -half - kStartBelowLow, 2 * kHalfWidthOfStart - 1,
                            kStartBelowLow - kStartBelowHigh};
    return Common::ScatterPlacement::Place({count, kStartSpacing, {band}, {}}).positions;
}

void Ballon::PlayBallonEffect(float speed, const BallonData& data, engine::Vector2 start) {
    gameObject().SetActive(true);
    SetBollonShapeSprite(data);
    StartMove(speed, start);
    // The marked balloon is drawn in front of the others, so none can hide it.
    if (data.isAnswer) gameObject().SetAsLastSibling();
}

void Ballon::SetBollonShapeSprite(const BallonData& data) {
    data_ = data;
    const auto& pictures = PicturesFor(data);
    // Without pictures the balloon keeps the one it wore before and still rises; only the log
    // tells.
    if (pictures.empty()) {
        engine::Log::Error("氣球 " + gameObject().name() + " 缺少 " + ShapeTypeName(data.shapeType) +
                           " 的圖片");
    } else if (Image_Ballon) {
        // The upper bound is exclusive, so the draw is a valid index.
        const int pick = engine::Random::Range(0, static_cast<int>(pictures.size()));
        pictures[static_cast<std::size_t>(pick)].ApplyTo(*Image_Ballon);
    }
    if (Text_Shape) Text_Shape->SetText(ShapeSymbol(data.shapeType));
}

void Ballon::StartMove(float speed, engine::Vector2 start) {
    speed_ = speed;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(start);
    moving_ = true;
}

void Ballon::SetDefault() {
    moving_ = false;
    gameObject().SetActive(false);
}

void Ballon::FixedUpdate() {
    // A balloon that has been stopped stays where it is until StartMove runs again.
    if (!moving_) return;
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    auto position = rect->anchoredPosition();
    // Scaled by the fixed step: a speed of 300 with unitLength 1 and a step of 0.02 seconds rises
    // 6 units.
    position.y += speed_ * unitLength * static_cast<float>(engine::Time::fixedDeltaTime());
    rect->SetAnchoredPosition(position);
    // Height over the sky's bottom edge.
    if (position.y + skyHeight / 2 > skyHeight + kVanishAbove) SetDefault();
}

const std::vector<Common::Picture>& Ballon::PicturesFor(const BallonData& data) const {
    switch (data.shapeType) {
    case ShapeType::Heart:
        return data.isAnswer ? heartShapes_answer : heartShapes;
    case ShapeType::Star:
        return data.isAnswer ? starShapes_answer : starShapes;
    case ShapeType::Ballon:
        break;
    }
    // Plain balloons leave the switch and end here, as would a value outside the enum.
    return data.isAnswer ? ballonShapes_answer : ballonShapes;
}

} // namespace Games::BM09
