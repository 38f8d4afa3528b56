#pragma once

#include "games/bm16/HolePrefab.h"

#include "engine/core/Component.h"

#include <vector>

namespace Games::BM16 {

class TopicData;

// The board of twelve holes; a hole's index is its hillPosition.
class Bm16GameUIHandler : public engine::Component {
public:
    std::vector<HolePrefab*> holePrefabList;

    void Initialize(const HolePrefab::HoleAction& answerAction, const HolePrefab::HoleAction& removeTopicData,
                    const std::function<void()>& addMissAmount);
    // Raises each gopher of the wave whose hole shows none.
    void SetNewTopic(const TopicData& newTopicData);
    // The hole sinks as hit and shows the points (none for 0).
    void GophersHiddenEffect(int index, int additionFraction);

    [[nodiscard]] HolePrefab* HoleAt(int index) const;
};

} // namespace Games::BM16
