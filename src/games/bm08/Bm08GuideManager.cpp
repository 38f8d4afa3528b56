/*
 * Plays the guide's demonstration in an endless loop: show the gem, run the swaps, reveal the
 * answer, start over. The Demonstration routine sets the pace while swaps_ runs the moves beside
 * it, and animationIsFisish_ tells the routine that they are done. Opening the introduction starts
 * the loop, and returning from it stops both and puts the chests back.
 */
#include "games/bm08/Bm08GuideManager.h"

#include "games/bm08/Bm08GameEffectHandler.h"
#include "games/bm08/TreasureChestRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"

namespace Games::BM08 {

void Bm08GuideManager::OnIntroductionButtonClicked() {
    SliderGuideManager::OnIntroductionButtonClicked();
    StartAnimation();
}

void Bm08GuideManager::OnIntroReturnButtonClicked() {
    ResetTreasureChestPosition();
    SliderGuideManager::OnIntroReturnButtonClicked();
}

void Bm08GuideManager::StartAnimation() {
    engine::Log::Info("StartAnimation");
    // Both are stopped because they run separately: ending the routine alone would leave a started
    // sequence moving the chests under the new demonstration.
    if (introductionAni_.isRunning()) StopRoutine(introductionAni_);
    swaps_.Stop();
    introductionAni_ = StartRoutine(Demonstration());
}

// The clip's end event: the chests rest first, then the sequence may go on to its next swap.
void Bm08GuideManager::TreasureChestAnimationEvent() {
    if (treasureChests) treasureChests->RestAll();
    swaps_.EndMove();
}

void Bm08GuideManager::ResetTreasureChestPosition() {
    engine::Log::Info("ResetTreasureChestPosition");
    if (introductionAni_.isRunning()) StopRoutine(introductionAni_);
    introductionAni_ = {};
    swaps_.Stop();
    if (treasureChests) treasureChests->RestAll();
}

engine::Routine Bm08GuideManager::Demonstration() {
    // The loop has no exit of its own; it ends when StartAnimation or ResetTreasureChestPosition
    // stops the routine.
    for (;;) {
        if (go_Correct) go_Correct->SetActive(false);
        // Cleared on each pass, since the last one left it true and the wait below would otherwise
        // end at once.
        animationIsFisish_ = false;
        // Replaced only here, after the previous swaps have finished, because the swap callback
        // reads its path from this member.
        newTopicData_.emplace(1, 2, 4, TreasureChestRow::kChestAmount);
        if (treasureChests) {
            treasureChests->RestAll();
            treasureChests->SetLooks(TreasureChestLook::Default);
            treasureChests->SetLook(newTopicData_->diamondStartIndex, TreasureChestLook::WithDiamond);
        }
        co_await engine::Seconds{kShowGemSeconds};
        if (treasureChests) treasureChests->SetLooks(TreasureChestLook::Default);
        swaps_.Play(
            *this, static_cast<int>(newTopicData_->treasureChestPath.size()),
            {Bm08GameEffectHandler::kBeforeEachSwap, Bm08GameEffectHandler::kAfterLastSwap},
            [this](int index) {
                const auto& swap = newTopicData_->treasureChestPath[static_cast<std::size_t>(index)];
                return treasureChests ? treasureChests->PlaySwap(swap, 1) : 0.0;
            },
            [this](int) {
                if (treasureChests) treasureChests->RestAll();
            },
            [this] { animationIsFisish_ = true; });
        // Play only starts the sequence, so the routine has to wait here before revealing the end
        // chest.
        co_await engine::Until{[this] { return animationIsFisish_; }};
        co_await engine::Seconds{kBeforeAnswerSeconds};
        if (treasureChests)
            treasureChests->SetLook(newTopicData_->diamondEndIndex, TreasureChestLook::WithDiamond);
        if (go_Correct) go_Correct->SetActive(true);
        co_await engine::Seconds{kShowAnswerSeconds};
    }
}

} // namespace Games::BM08
