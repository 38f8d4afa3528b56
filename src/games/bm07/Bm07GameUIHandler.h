#pragma once

#include "framework/games/PromptCountdown.h"
#include "games/bm07/CloudData.h"

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <vector>

namespace Games::BM07 {

class CloudPrefab;

// The clouds on screen: they appear one after another, then take taps; the hint pulses the cloud to
// tap next once the player has waited the hint delay.
class Bm07GameUIHandler : public engine::Component {
public:
    using AnswerAction = std::function<void(int cloudIndex)>;

    std::vector<CloudPrefab*> cloudPrefabList;

    // Cloud i's tap answers i.
    void Initialize(AnswerAction answerAction, float cloudSpawnTime, float gamePromptTime);
    // Shows the clouds in order, cloudSpawnTime apart; ends after the wait that follows the last.
    engine::Routine StarSpawnCloud(std::vector<CloudData> clouds);
    void CloseAllCloudPrefab();
    void EnableAllCloudButton();
    void PlayAnswerCloudAnimation(int cloudIndex, bool isCorrect);
    void StartPromptCountdown(int cloudIndex);
    void StopPromptCountdown();

    [[nodiscard]] float _GamePromptTime() const { return gamePromptTime_; }
    [[nodiscard]] float cloudSpawnTime() const { return cloudSpawnTime_; }
    [[nodiscard]] CloudPrefab* CloudAt(int cloudIndex) const;

private:
    float gamePromptTime_ = 0;
    float cloudSpawnTime_ = 1;
    Common::PromptCountdown promptCountdown;
};

} // namespace Games::BM07
