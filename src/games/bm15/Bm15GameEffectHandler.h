#pragma once

#include "games/bm15/BM15_Question.h"
#include "games/bm15/TopicPrefab.h"

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Vector2.h"

#include <string>
#include <vector>

namespace Games::BM15 {

// The pool of balls, the queue of open questions on screen (oldest first) and the answer effects.
class Bm15GameEffectHandler : public engine::Component {
public:
    static constexpr double kFaultSeconds = 0.5;

    engine::GameObject* _faultPrompt = nullptr;
    std::vector<TopicPrefab*> topicPrefabList;
    std::vector<BM15_Question> CurrentTopicDataList;
    // Where the floating scores are made: the balls' play area.
    engine::GameObject* scoreParent = nullptr;
    float scoreTextSize = 96;

    void Initialize(TopicPrefab::ReportAction removeFirstTopicAction);
    // Launches the question on the first idle ball; false (logged) when none is idle.
    bool AddTopic(const BM15_Question& question);
    void FreshShinyBall();
    void SetCurrentLevelMoveTime(float currentLevelTime);
    void ShowCorrectEffect(const BM15_Question& question, int scoreText);
    void ShowScoreEffect(const std::string& scoreText, engine::Vector2 position);
    void FaultAnswerEffect(const BM15_Question& question);
    // Takes the question out of the queue; false when it was not there.
    bool RemoveTopic(const BM15_Question& question);

    [[nodiscard]] bool IsQueued(const BM15_Question& question) const;
    [[nodiscard]] int BallsInPlay() const;
    [[nodiscard]] TopicPrefab* BallOf(const BM15_Question& question) const;

private:
    engine::Routine ShowFaultPrompt();
};

} // namespace Games::BM15
