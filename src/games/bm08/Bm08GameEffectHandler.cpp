/*
 * Plays the visual side of a chest round. FreshTopic stores its own copy of the topic and clears
 * the last result, SetTopicEffect shows the gem, and StartPlayAnimation runs the topic's path
 * through swaps_. Each clip's end event moves that sequence on, and its finish calls
 * animFinishAction. ShowAnswer then brings the pictures back with the result.
 */
#include "games/bm08/Bm08GameEffectHandler.h"

#include "games/bm08/TreasureChestRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/ui/Image.h"

namespace Games::BM08 {

void Bm08GameEffectHandler::FreshTopic(const TopicData& topicData) {
    // Stopped before the topic is replaced, because PlaySwap indexes the path of newTopicData_ and
    // a running sequence would read the new one.
    swaps_.Stop();
    newTopicData_ = topicData;
    // The pictures may still be hidden from the last answering phase.
    SwitchEffectImage(true);
    SetDefaultSprite();
    if (treasuresChest) treasuresChest->RestAll();
    SwitchAllAnswerCorrect(false);
}

void Bm08GameEffectHandler::SetTopicEffect() {
    if (treasuresChest && newTopicData_)
        treasuresChest->SetLook(newTopicData_->diamondStartIndex, TreasureChestLook::WithDiamond);
}

void Bm08GameEffectHandler::SetDefaultSprite() {
    if (treasuresChest) treasuresChest->SetLooks(TreasureChestLook::Default);
}

void Bm08GameEffectHandler::StartPlayAnimation(float animationSpeed) {
    animationSpeed_ = animationSpeed;
    // Without a topic the count is 0, so PlaySwap is not asked for a path entry that doesn't
    // exist.
    const int count = newTopicData_ ? static_cast<int>(newTopicData_->treasureChestPath.size()) : 0;
    swaps_.Play(
        *this, count, {kBeforeEachSwap, kAfterLastSwap}, [this](int index) { return PlaySwap(index); },
        [this](int index) { SwapEnded(index); },
        [this] {
            if (animFinishAction) animFinishAction();
        });
}

double Bm08GameEffectHandler::PlaySwap(int index) {
    const auto& swap = newTopicData_->treasureChestPath[static_cast<std::size_t>(index)];
    engine::Log::Info(engine::Format::Template("從 {0} 移到 {1} 位置", swap.firstPos, swap.secondPos));
    return treasuresChest ? treasuresChest->PlaySwap(swap, animationSpeed_) : 0;
}

// Puts the row back to rest after a swap; the last one is only logged here, since the finish
// callback passed to Play reports the end.
void Bm08GameEffectHandler::SwapEnded(int index) {
    if (treasuresChest) treasuresChest->RestAll();
    if (newTopicData_ && index + 1 == static_cast<int>(newTopicData_->treasureChestPath.size()))
        engine::Log::Info("動畫結束，觸發返回事件");
}

void Bm08GameEffectHandler::TreasureChestAnimationEvent() {
    // The row rests before EndMove lets the sequence go on.
    if (treasuresChest) treasuresChest->RestAll();
    swaps_.EndMove();
}

void Bm08GameEffectHandler::SwitchEffectImage(bool visible) {
    if (treasuresChest) treasuresChest->SetVisible(visible);
}

void Bm08GameEffectHandler::SwitchAllAnswerCorrect(bool visible) {
    if (answerPrompt) answerPrompt->gameObject().SetActive(visible);
}

void Bm08GameEffectHandler::ShowAnswer(int imgIndex, bool isCorrect) {
    engine::Log::Info(engine::Format::Template("第{0}張", imgIndex));
    SwitchEffectImage(true);
    SwitchAllAnswerCorrect(true);
    if (treasuresChest) {
        // Every chest is cleared first, so the gem appears in imgIndex alone.
        treasuresChest->SetLooks(TreasureChestLook::Null);
        treasuresChest->SetLook(imgIndex, TreasureChestLook::WithDiamond);
    }
    if (answerPrompt) (isCorrect ? correct : fault).ApplyTo(*answerPrompt);
}

} // namespace Games::BM08
