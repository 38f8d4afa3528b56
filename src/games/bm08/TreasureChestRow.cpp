/*
 * Moves two chests along arcs in time with an animator clip. PlaySwap puts the row at rest,
 * remembers the swap and starts its clip; Update then reads the clip's progress each frame and
 * places the pair. The remembered swap lasts until RestAll clears it.
 */
#include "games/bm08/TreasureChestRow.h"

#include "games/bm08/TreasureChest.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Games::BM08 {

namespace {

void PlaceAt(TreasureChest* chest, float x, float y) {
    if (!chest) return;
    if (auto* rect = chest->gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({x, y});
}

bool ValidChest(int chest) {
    return chest >= 0 && chest < TreasureChestRow::kChestAmount;
}

} // namespace

// The one source of clip names: adding, playing and recognising a swap all use it, so they cannot
// drift apart.
std::string TreasureChestRow::StateName(int from, int to) {
    return "TreasureChest" + std::to_string(from) + "To" + std::to_string(to);
}

void TreasureChestRow::AddSwapStates(engine::Animator& animator, float clipSeconds) {
    // Idle carries no end event, so it never reports a finished swap.
    animator.AddState("Idle", 1).Looping();
    for (int from = 0; from < kChestAmount; ++from)
        for (int to = 0; to < kChestAmount; ++to)
            if (from != to) animator.AddState(StateName(from, to), clipSeconds).AddEvent(kEndEvent, 1);
}

double TreasureChestRow::PlaySwap(const ChangePosition& swap, float speed) {
    // Resting first also drops the previous swap, so a refused one leaves the row still and in
    // order.
    RestAll();
    if (!ValidChest(swap.firstPos) || !ValidChest(swap.secondPos) || !anim_treasureChest) {
        engine::Log::Error("寶箱交換位置無效");
        return 0;
    }
    swapping_ = swap;
    anim_treasureChest->SetSpeed(speed);
    anim_treasureChest->Play(StateName(swap.firstPos, swap.secondPos), 0, 0);
    const auto info = anim_treasureChest->GetCurrentAnimatorStateInfo(0);
    // A length of 0.4 at speed 2 answers 0.2 seconds. A speed of zero or less answers the plain
    // length and avoids the division.
    return speed > 0 ? info.length / speed : info.length;
}

void TreasureChestRow::RestAll() {
    swapping_.reset();
    for (std::size_t i = 0; i < treasuresChest.size() && i < kRestX.size(); ++i)
        PlaceAt(treasuresChest[i], kRestX[i], 0);
}

void TreasureChestRow::SetLooks(TreasureChestLook look) {
    for (auto* chest : treasuresChest)
        if (chest) chest->SetLook(look);
}

void TreasureChestRow::SetLook(int chest, TreasureChestLook look) {
    if (chest < 0 || chest >= static_cast<int>(treasuresChest.size())) return;
    if (auto* target = treasuresChest[static_cast<std::size_t>(chest)]) target->SetLook(look);
}

void TreasureChestRow::SetVisible(bool visible) {
    for (auto* chest : treasuresChest)
        if (chest) chest->gameObject().SetActive(visible);
}

void TreasureChestRow::Update() {
    if (!swapping_ || !anim_treasureChest) return;
    const auto info = anim_treasureChest->GetCurrentAnimatorStateInfo(0);
    // In another state the normalized time belongs to a different clip and must not move this
    // pair.
    if (!info.IsName(StateName(swapping_->firstPos, swapping_->secondPos))) return;
    // Past the end the pair has to stay at its goal: unclamped, a time of 1.5 would ease it
    // halfway back.
    MoveSwappingPair(std::clamp(info.normalizedTime, 0.0f, 1.0f));
}

void TreasureChestRow::MoveSwappingPair(float t) {
    const auto a = static_cast<std::size_t>(swapping_->firstPos),
               b = static_cast<std::size_t>(swapping_->secondPos);
    // The list may hold fewer chests than the four numbers PlaySwap accepts.
    if (a >= treasuresChest.size() || b >= treasuresChest.size()) return;
    // Eased, so a chest sets off and arrives gently.
    const float eased = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    // Halfway through a swap of 0 and 2 both chests are at x -200, one arcHeight above the row and
    // the other as far below, so they pass without touching centres.
    const float lift = arcHeight * std::sin(std::numbers::pi_v<float> * t);
    PlaceAt(treasuresChest[a], kRestX[a] + (kRestX[b] - kRestX[a]) * eased, lift);
    PlaceAt(treasuresChest[b], kRestX[b] + (kRestX[a] - kRestX[b]) * eased, -lift);
}

} // namespace Games::BM08
