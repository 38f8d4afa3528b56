#pragma once

#include "games/bm08/ChangePosition.h"
#include "games/bm08/TreasureChestLook.h"

#include "engine/core/Component.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace Games::BM08 {

class TreasureChest;

// The row of four chests and the animator of their swaps. A swap is one of twelve clips
// "TreasureChest{a}To{b}", each ending with the event "TreasureChestAnimationEvent"; while it plays the
// two chests trade places along arcs, and when it ends every chest is back at its rest position (the
// chests look alike, the gem is the topic's business).
class TreasureChestRow : public engine::Component {
public:
    static constexpr std::array<float, 4> kRestX{-600, -200, 200, 600};
    static constexpr const char* kEndEvent = "TreasureChestAnimationEvent";
    static constexpr int kChestAmount = 4;

    std::vector<TreasureChest*> treasuresChest;
    engine::Animator* anim_treasureChest = nullptr;
    // How far the moving chests leave the row, one up and one down.
    float arcHeight = 170;

    [[nodiscard]] static std::string StateName(int from, int to);
    // An idle state and the twelve swap clips of `clipSeconds` each.
    static void AddSwapStates(engine::Animator& animator, float clipSeconds);

    // Plays the swap's clip at `speed`; answers its seconds.
    double PlaySwap(const ChangePosition& swap, float speed);
    // Every chest at its rest position, no swap playing.
    void RestAll();
    void SetLooks(TreasureChestLook look);
    void SetLook(int chest, TreasureChestLook look);
    void SetVisible(bool visible);

    void Update() override;

private:
    void MoveSwappingPair(float t);

    std::optional<ChangePosition> swapping_;
};

} // namespace Games::BM08
