/*
 * Keeps waves of gophers coming on a timer and scores every hit. ChangeTopic raises a wave and
 * starts the wait for the next, so the chain feeds itself once StartGame has begun it. topicData_
 * records the gophers now out: waves add to it, and the holes report back through
 * RemoveTopicHoleData to take entries off. CheckAnswer keeps the run of demon hits that sets the
 * points.
 */
#include "games/bm16/Bm16GameRuleManager.h"

#include "framework/games/IComponent.h"
#include "framework/games/IGameSystemUIHandler.h"
#include "games/bm16/Bm16GameUIHandler.h"
#include "games/bm16/IHit.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"

#include <algorithm>

namespace Games::BM16 {

// Seconds between waves, shortening with the level; TopicData::TableIndex turns a level into a
// position in this table.
const std::vector<double> Bm16GameRuleManager::newTopicIntervalTimes{2, 2, 2, 1, 1, 1, 1, 0.5, 0.5, 0.3};

void Bm16GameRuleManager::OnCreate() {
    OpenLevelSession();
    HookFrontPage();
    if (!Hit()) engine::Log::Error("打地鼠的系統列沒有命中統計");
    // The holes need their callbacks before StartGame, which raises the first wave at once.
    if (bm16GameUIHandler)
        bm16GameUIHandler->Initialize([this](const HoleData& hole) { CheckAnswer(hole); },
                                      [this](const HoleData& hole) { RemoveTopicHoleData(hole); },
                                      [this] {
                                          if (auto* hit = Hit()) hit->AddMissAmount();
                                      });
    StartGame();
}

// Null when there is no bar or when its component does not implement IHit, so callers check before
// counting.
IHit* Bm16GameRuleManager::Hit() const {
    auto* bar = systemUIHandler();
    return bar ? dynamic_cast<IHit*>(bar->Component()) : nullptr;
}

void Bm16GameRuleManager::StartGame() {
    GameRuleManager::StartGame();
    // The first hit is timed from the start of play, not from the app's start.
    ResetTimestamp();
    ChangeTopic();
}

double Bm16GameRuleManager::IntervalFor(int level) {
    return newTopicIntervalTimes[TopicData::TableIndex(level)];
}

void Bm16GameRuleManager::ChangeTopic() {
    // The wave is made from the gophers already out, so the list must be current. Its own gophers
    // join the list only afterwards.
    const TopicData wave(currentLevel(), topicData_.topicDataList);
    if (bm16GameUIHandler) bm16GameUIHandler->SetNewTopic(wave);
    topicData_.topicDataList.insert(topicData_.topicDataList.end(), wave.topicDataList.begin(),
                                    wave.topicDataList.end());
    // The wait is fixed when it starts: a level raised by a hit meanwhile changes the pace only
    // from the next wave on.
    StartRoutine(NextWaveLater(IntervalFor(currentLevel())));
}

engine::Routine Bm16GameRuleManager::NextWaveLater(double seconds) {
    co_await engine::Seconds{seconds};
    ChangeTopic();
}

void Bm16GameRuleManager::RemoveTopicHoleData(const HoleData& holeData) {
    auto& out = topicData_.topicDataList;
    if (auto at = std::find(out.begin(), out.end(), holeData); at != out.end()) out.erase(at);
}

int Bm16GameRuleManager::RunMultiplier(int continuousCorrectAnswer) {
    if (continuousCorrectAnswer <= 1) return 1;
    return continuousCorrectAnswer == 2 ? 2 : 4;
}

int Bm16GameRuleManager::GetCurrentAdditionFraction() const {
    // The hit being scored is not in the run yet, hence the + 1. With an answer_score of 5,
    // successive demon hits give 5, 10, 20 and then 20 again.
    return gameData ? gameData->answer_score * RunMultiplier(continuousCorrectAnswer_ + 1) : 0;
}

void Bm16GameRuleManager::CheckAnswer(const HoleData& holeData) {
    if (!AcceptAnswer()) return;
    if (holeData.gophersType == GophersType::Demon) {
        OnAnswerCorrect.Invoke();
        // Must be read before the run is increased, or the first hit would already be doubled.
        const int points = GetCurrentAdditionFraction();
        ++continuousCorrectAnswer_;
        if (auto* hit = Hit()) hit->AddTotalHitAmount();
        if (bm16GameUIHandler) bm16GameUIHandler->GophersHiddenEffect(holeData.hillPosition, points);
        FreshPlayerScoreData(true, points);
        RaiseLevel();
    } else {
        if (bm16GameUIHandler) bm16GameUIHandler->GophersHiddenEffect(holeData.hillPosition, 0);
        FreshPlayerScoreData(false, 0);
        continuousCorrectAnswer_ = 0;
        engine::Log::Info("錯誤");
        OnAnswerWrong.Invoke();
    }
    // Each answer is timed from the one before.
    ResetTimestamp();
}

} // namespace Games::BM16
