#pragma once

#include "framework/games/Picture.h"
#include "framework/games/SequencedMove.h"
#include "games/bm08/TopicData.h"

#include "engine/core/Component.h"

#include <functional>
#include <optional>

namespace engine::ui {
class Image;
}

namespace Games::BM08 {

class TreasureChestRow;

// The chest pictures, the result banner and the chain of swaps: each swap starts 0.3 s after the one
// before has ended, and half a second after the last the answering opens through animFinishAction.
class Bm08GameEffectHandler : public engine::Component {
public:
    static constexpr double kBeforeEachSwap = 0.3;
    static constexpr double kAfterLastSwap = 0.5;

    TreasureChestRow* treasuresChest = nullptr;
    engine::ui::Image* answerPrompt = nullptr;
    Common::Picture correct;
    Common::Picture fault;
    std::function<void()> animFinishAction;

    void FreshTopic(const TopicData& topicData);
    // The start chest shows the gem.
    void SetTopicEffect();
    void SetDefaultSprite();
    void StartPlayAnimation(float animationSpeed);
    // The end event of every swap clip.
    void TreasureChestAnimationEvent();
    void SwitchEffectImage(bool visible);
    void SwitchAllAnswerCorrect(bool visible);
    void ShowAnswer(int imgIndex, bool isCorrect);

    [[nodiscard]] bool isSwapping() const { return swaps_.isPlaying(); }
    // A swap clip is playing (not the waits between them).
    [[nodiscard]] bool isSwapMoving() const { return swaps_.isMoving(); }
    [[nodiscard]] int currentIndex() const { return swaps_.startedMoves(); }
    [[nodiscard]] float animationSpeed() const { return animationSpeed_; }

private:
    double PlaySwap(int index);
    void SwapEnded(int index);

    std::optional<TopicData> newTopicData_;
    float animationSpeed_ = 1;
    Common::SequencedMove swaps_;
};

} // namespace Games::BM08
