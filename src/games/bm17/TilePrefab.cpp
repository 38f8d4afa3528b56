/*
 * Runs one tile object through a deal. SetTile stores the tile, shows its back and flies it to its
 * target with the button off; a finished turn face down switches the button on, and a tap then
 * hands the stored tile to the answer action. Turning face up switches the button off again, and
 * ClearTileDataData drops the tile and hides the object for reuse.
 */
#include "games/bm17/TilePrefab.h"

#include "framework/games/FlipTurner.h"
#include "framework/games/FrameMotion.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Games::BM17 {

namespace {

// 5 degrees a frame, turning back once the y component of the rotation reaches 0.71 (about 90 degrees).
const Common::FlipTurner::Flip kTileFlip{5, Common::FlipTurner::AngleOfQuaternionComponent(0.71f)};

} // namespace

void TilePrefab::Initialize(AnswerAction answerAction, const std::vector<TileFace>* pairTileList,
                            const std::vector<TileFace>* confuseTileList) {
    answerAction_ = std::move(answerAction);
    pairTileList_ = pairTileList;
    confuseTileList_ = confuseTileList;
}

void TilePrefab::OnEnable() {
    if (button_tile) button_tile->onClick.Subscribe(*this, [this] { OnTileButtonClicked(); });
}

void TilePrefab::OnTileButtonClicked() {
    if (tileData_ && answerAction_) answerAction_(*tileData_);
}

bool TilePrefab::isTappable() const {
    return tileData_ && button_tile && button_tile->interactable() && gameObject().activeInHierarchy();
}

void TilePrefab::SetLocalPosition(engine::Vector3 position) {
    position_ = position;
    // position_ stays in board units; only the rectangle gets the scaled value. A board x of 100
    // at scale 1.6 becomes 160 canvas units.
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({position.x * boardScale, position.y * boardScale});
}

// Takes the tile by value because the routine still needs its target after the caller has moved
// on.
engine::Routine TilePrefab::SetTile(TileData tileData) {
    tileData_ = tileData;
    isAppear_ = false;
    ShowFace(tileBack);
    gameObject().SetActive(true);
    SwitchButtonEnable(false);
    co_await MoveToTarget(tileData.targetPosition);
}

engine::Routine TilePrefab::MoveToTarget(engine::Vector3 target) {
    for (;;) {
        const auto left = target - position_;
        const float distance = std::hypot(left.x, left.y, left.z);
        const float step = Common::FrameMotion::Scaled(moveSpeed);
        // The last step lands exactly on the target, which makes the equality test below reliable.
        // With a step of 50, a distance of 120 shrinks to 70, then 20, then 0. A distance of zero
        // takes the first branch, so nothing is divided by zero.
        SetLocalPosition(distance <= step ? target : position_ + left * (step / distance));
        if (position_ == target) co_return;
        co_await engine::NextFrame{};
    }
}

void TilePrefab::StartFlop(bool isAppear) {
    if (!tileData_) return;
    // Points into a list given to Initialize or at tileBack, and is used later by the flip, so
    // those lists must stay alive and unchanged during a turn.
    const TileFace* face = isAppear ? FaceOf(*tileData_) : &tileBack;
    if (isAppear) SwitchButtonEnable(false);
    // Set before the turn starts because FlopTile waits for it to clear. Without a turner EndFlop
    // clears it within this call, and that wait has nothing left to wait for.
    turning_ = true;
    if (!turner) {
        if (face) ShowFace(*face);
        EndFlop(isAppear);
        return;
    }
    turner->StartFlip(
        kTileFlip,
        [this, face] {
            if (face) ShowFace(*face);
        },
        [this, isAppear] { EndFlop(isAppear); });
}

engine::Routine TilePrefab::FlopTile(bool isAppear) {
    if (!tileData_) co_return;
    StartFlop(isAppear);
    co_await engine::Until{[this] { return !turning_; }};
}

// The button comes on only once the tile lies face down, and isAppear_ keeps its old value until
// the turn is over.
void TilePrefab::EndFlop(bool isAppear) {
    turning_ = false;
    if (!isAppear) SwitchButtonEnable(true);
    isAppear_ = isAppear;
}

void TilePrefab::ClearTileDataData() {
    tileData_.reset();
    isAppear_ = false;
    // Also releases a FlopTile still waiting for this tile's turn.
    turning_ = false;
    if (turner) turner->ResetTurn();
    SwitchButtonEnable(false);
    gameObject().SetActive(false);
}

void TilePrefab::SwitchButtonEnable(bool enable) {
    // A tile without data cannot be switched on, whatever the caller asks.
    if (button_tile) button_tile->SetInteractable(enable && tileData_.has_value());
}

const TileFace* TilePrefab::FaceOf(const TileData& tile) const {
    const auto* faces = tile.tileType == TileType::Confuse ? confuseTileList_ : pairTileList_;
    // An index outside the list gives null, and StartFlop then turns the tile without changing its
    // look.
    if (!faces || tile.tileTypeIndex < 0 || static_cast<std::size_t>(tile.tileTypeIndex) >= faces->size())
        return nullptr;
    return &(*faces)[static_cast<std::size_t>(tile.tileTypeIndex)];
}

void TilePrefab::ShowFace(const TileFace& face) {
    if (auto* image = gameObject().GetComponent<engine::ui::Image>()) face.ApplyTo(*image, text_face);
}

} // namespace Games::BM17
