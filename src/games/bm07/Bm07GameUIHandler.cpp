/*
 * Drives the pool of clouds by index for the rule manager: it wires their taps, shows a topic's
 * clouds in turn, plays the answers and times the hint. Initialize has to run first, since it sets
 * the callbacks and both times. A cloud's place in the list is its identity throughout, for taps,
 * topics and hints alike.
 */
#include "games/bm07/Bm07GameUIHandler.h"

#include "games/bm07/CloudPrefab.h"

#include "engine/routine/Awaitables.h"

namespace Games::BM07 {

void Bm07GameUIHandler::Initialize(AnswerAction answerAction, float cloudSpawnTime, float gamePromptTime) {
    cloudSpawnTime_ = cloudSpawnTime;
    gamePromptTime_ = gamePromptTime;
    for (std::size_t i = 0; i < cloudPrefabList.size(); ++i) {
        if (!cloudPrefabList[i]) continue;
        // Each cloud keeps its own copy of the action and its index, so the callbacks outlive this
        // call. Null entries are skipped without shifting later indexes.
        cloudPrefabList[i]->Initialize([answerAction, index = static_cast<int>(i)] {
            if (answerAction) answerAction(index);
        });
    }
}

CloudPrefab* Bm07GameUIHandler::CloudAt(int cloudIndex) const {
    if (cloudIndex < 0 || cloudIndex >= static_cast<int>(cloudPrefabList.size())) return nullptr;
    return cloudPrefabList[static_cast<std::size_t>(cloudIndex)];
}

engine::Routine Bm07GameUIHandler::StarSpawnCloud(std::vector<CloudData> clouds) {
    for (const auto& cloud : clouds) {
        if (auto* prefab = CloudAt(cloud.cloudIndex)) {
            prefab->PlayAppearAnimation(0);
            prefab->FreshTopic(cloud);
        }
        // The wait runs even for an index without a cloud, so the rhythm stays the same.
        co_await engine::Seconds{cloudSpawnTime_};
    }
}

void Bm07GameUIHandler::CloseAllCloudPrefab() {
    for (auto* cloud : cloudPrefabList)
        if (cloud) cloud->SetCloudDefault();
}

void Bm07GameUIHandler::EnableAllCloudButton() {
    // Hidden clouds stay untappable: their canvas group blocks no rays.
    for (auto* cloud : cloudPrefabList)
        if (cloud) cloud->SwitchButtonFeature(true);
}

void Bm07GameUIHandler::PlayAnswerCloudAnimation(int cloudIndex, bool isCorrect) {
    StopPromptCountdown();
    if (auto* cloud = CloudAt(cloudIndex)) cloud->ShowAnswer(isCorrect);
}

void Bm07GameUIHandler::StartPromptCountdown(int cloudIndex) {
    promptCountdown.Start(*this, gamePromptTime_, [this, cloudIndex] {
        // The cloud is looked up when the hint fires, and a bad index then does nothing.
        if (auto* cloud = CloudAt(cloudIndex)) cloud->PlayPromptAnimation();
    });
}

void Bm07GameUIHandler::StopPromptCountdown() {
    promptCountdown.Stop();
}

} // namespace Games::BM07
