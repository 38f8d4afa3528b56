#pragma once

#include "framework/games/GameRuleManager.h"
#include "games/bm10/TopicData.h"

#include <optional>
#include <vector>

namespace Games::BM10 {

class Bm10GameEffectHandler;
class Bm10GameUIHandler;

// Block positions: the blocks of a grid show for 5 s, then the player taps where they were, in any
// order. All found solves the topic and raises the level; the first tap on an empty cell fails it and
// lowers the level by one. One answer is recorded per topic, timed from the moment the blocks showed.
class Bm10GameRuleManager : public Common::GameRuleManager {
public:
    static constexpr double kMemoriseSeconds = 5;
    static constexpr double kNextTopicDelay = 1;
    static constexpr const char* kNotOpenMessage = "題目尚未開始作答";

    Bm10GameUIHandler* bm10GameUIHandler = nullptr;
    Bm10GameEffectHandler* bm10GameEffectHandler = nullptr;

    void StartGame() override;
    void ChangeTopic();
    void CheckAnswer(int answer);
    // Aims the hint at the first block not found yet.
    void ChangeNextPromptButton();

    [[nodiscard]] bool startAnswer() const { return startAnswer_; }
    [[nodiscard]] const std::vector<int>& answeredIndex() const { return answeredIndex_; }
    [[nodiscard]] const std::optional<TopicData>& currentTopicData() const { return currentTopicData_; }

protected:
    void OnCreate() override;

private:
    engine::Routine StartWaitToAnswer();
    engine::Routine NextTopicLater();
    void TopicSolved();
    void TopicFailed(int answer);

    std::optional<TopicData> currentTopicData_;
    std::vector<int> answeredIndex_;
    bool startAnswer_ = false;
};

} // namespace Games::BM10
