/*
 * Passes orders from the rule manager to the holes, finding each one by its index in
 * holePrefabList. Initialize must run before the first wave so that the holes can report hits,
 * removals and misses.
 */
#include "games/bm16/Bm16GameUIHandler.h"

#include "games/bm16/TopicData.h"

#include "engine/core/Log.h"

namespace Games::BM16 {

void Bm16GameUIHandler::Initialize(const HolePrefab::HoleAction& answerAction,
                                   const HolePrefab::HoleAction& removeTopicData,
                                   const std::function<void()>& addMissAmount) {
    // Too few holes are only logged; play goes on, and gophers for absent holes are passed over.
    if (holePrefabList.size() < static_cast<std::size_t>(TopicData::kHoleCount))
        engine::Log::Error("打地鼠的洞不足 " + std::to_string(TopicData::kHoleCount) + " 個");
    for (auto* hole : holePrefabList)
        if (hole) hole->Initialize(answerAction, removeTopicData, addMissAmount);
}

void Bm16GameUIHandler::SetNewTopic(const TopicData& newTopicData) {
    for (const auto& gopher : newTopicData.topicDataList)
        if (auto* hole = HoleAt(gopher.hillPosition); hole && !hole->isAppear())
            hole->ShowCurrentTopicEffect(gopher);
}

void Bm16GameUIHandler::GophersHiddenEffect(int index, int additionFraction) {
    auto* hole = HoleAt(index);
    if (!hole) return;
    hole->PlayHideEffect(true);
    hole->AdditionPointsEffect(additionFraction);
}

// Null for an index outside the list, and also for an empty slot within it.
HolePrefab* Bm16GameUIHandler::HoleAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= holePrefabList.size()) return nullptr;
    return holePrefabList[static_cast<std::size_t>(index)];
}

} // namespace Games::BM16
