#pragma once

#include "games/bm11/CardSprite.h"
#include "games/bm11/TopicData.h"

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <optional>
#include <vector>

namespace engine {
class Component;
class GameObject;
namespace ui {
class Image;
}
} // namespace engine

namespace Games::BM11 {

// The guide's looping example of a question: four cards shown, turned down, then picked in order from
// five answer cards with the hint mark and a tick on each place, and the all-correct mark at the end.
class CardOrderDemo {
public:
    static constexpr int kPlaces = 4;
    static constexpr int kAnswerCards = 5;

    std::vector<CardSprite> pokerCards;
    std::vector<engine::ui::Image*> img_topics;
    std::vector<engine::ui::Image*> img_answer;
    std::vector<engine::GameObject*> go_prompt;
    std::vector<engine::GameObject*> go_correctPrompt;
    engine::GameObject* go_allCorrect = nullptr;
    CardSprite pokerCardBackground;
    CardSprite pokerQuestionBackground;

    // Starts the example over: a run under way is stopped and leaves no mark.
    void StartAnimation(engine::Component& owner);
    [[nodiscard]] bool isRunning() const { return introductionAni_.isRunning(); }
    [[nodiscard]] const std::optional<TopicData>& topic() const { return topic_; }

private:
    engine::Routine Animation();
    void ClearMarks();
    void ShowCards(const std::vector<engine::ui::Image*>& images, const std::vector<int>& cards) const;
    void ShowBack(const std::vector<engine::ui::Image*>& images, const CardSprite& back) const;
    void SetPrompt(engine::GameObject* prompt);

    engine::RoutineHandle introductionAni_;
    engine::Component* owner_ = nullptr;
    std::optional<TopicData> topic_;
    engine::GameObject* currentPrompt_ = nullptr;
};

} // namespace Games::BM11
