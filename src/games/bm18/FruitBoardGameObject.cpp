/*
 * Runs one pooled board through a question. SetBoardEffect stores the data, places and dresses the
 * board and may start its slide, which Update then carries on frame by frame. PlayCorrectEffect
 * tips the card over and ends in SetDefault, which clears the data and hides the board for its
 * next use. SetPosition and SetUI do nothing while no data is held.
 */
#include "games/bm18/FruitBoardGameObject.h"

#include "framework/games/FlipTurner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Games::BM18 {

// The order counts: SetPosition and SetUI read the stored data, and StartMove takes the position
// just set as the middle of the slide.
void FruitBoardGameObject::SetBoardEffect(float speed, const FruitBoardData& fruitBoardData) {
    fruitBoardData_ = fruitBoardData;
    SetPosition();
    SetUI();
    if (fruitBoardData.movement) StartMove(speed);
}

void FruitBoardGameObject::SetPosition() {
    if (!fruitBoardData_) return;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(fruitBoardData_->initialPosition.xy());
}

engine::Vector3 FruitBoardGameObject::localPosition() const {
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    return rect ? engine::Vector3{rect->anchoredPosition()} : engine::Vector3{};
}

void FruitBoardGameObject::SetUI() {
    if (!fruitBoardData_) return;
    gameObject().SetActive(true);
    const auto fruit = static_cast<std::size_t>(fruitBoardData_->fruitType);
    if (image_fruit && fruit < fruitBaords.size()) fruitBaords[fruit].ApplyTo(*image_fruit);
    if (text_fruitName) {
        text_fruitName->SetEntry(FruitNameEntry(fruitBoardData_->fruitType));
        text_fruitName->RefreshString();
    }
    const int layers = static_cast<int>(boardScale.size());
    // Scales are listed back to front, so the layer is mirrored: with three scales, layer 0 takes
    // index 2 and layer 2 takes index 0. A layer out of range leaves the scale as it was.
    const int index = layers - 1 - fruitBoardData_->layer;
    if (index >= 0 && index < layers)
        if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
            rect->SetLocalScale(boardScale[static_cast<std::size_t>(index)]);
}

void FruitBoardGameObject::StartMove(float speed) {
    const float x = localPosition().x;
    // A board placed at x 100 with an offset of 200 slides between -100 and 300.
    lowerBound_ = x - moveOffset;
    upperBound_ = x + moveOffset;
    speed_ = speed;
    moveDirect_ = static_cast<MoveDirect>(engine::Random::Range(0, 2));
    sliding_ = true;
}

void FruitBoardGameObject::Update() {
    if (!sliding_) return;
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    auto position = rect->anchoredPosition();
    const float step = speed_ * static_cast<float>(engine::Time::deltaTime());
    position.x += moveDirect_ == MoveDirect::Right ? step : -step;
    rect->SetAnchoredPosition(position);
    // The direction is set rather than flipped, so a board still outside its bound on the next
    // frame keeps heading back in.
    if (position.x < lowerBound_)
        moveDirect_ = MoveDirect::Right;
    else if (position.x > upperBound_)
        moveDirect_ = MoveDirect::Left;
}

void FruitBoardGameObject::PlayCorrectEffect() {
    if (!turner) {
        SetDefault();
        return;
    }
    // A quarter turn at 100 degrees a second takes 0.9 seconds. A sliding board keeps sliding
    // meanwhile, because sliding_ is cleared only in SetDefault.
    turner->StartTurnTo(90, kFallSpeed, [this] { SetDefault(); });
}

bool FruitBoardGameObject::isFalling() const {
    return turner && turner->isTurning();
}

void FruitBoardGameObject::SetDefault() {
    sliding_ = false;
    if (turner) turner->ResetTurn();
    fruitBoardData_.reset();
    gameObject().SetActive(false);
}

} // namespace Games::BM18
