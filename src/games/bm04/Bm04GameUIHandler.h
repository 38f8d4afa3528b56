#pragma once

#include "framework/games/Picture.h"
#include "framework/games/PromptCountdown.h"
#include "games/bm04/TopicData.h"

#include "engine/core/Component.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
}
} // namespace engine

namespace Games::BM04 {

// The answer buttons, one per object in random order, in the layout of two, three or four buttons,
// and the marker that shows the heaviest object's button once the player has waited the hint delay.
class Bm04GameUIHandler : public engine::Component {
public:
    using AnswerAction = std::function<void(const TopicSpriteData&)>;
    // The child of an answer button that shows its object.
    static constexpr const char* kObjectImageName = "img_object";

    std::vector<engine::ui::Button*> lt_answer_type1;
    std::vector<engine::ui::Button*> lt_answer_type2;
    std::vector<engine::ui::Button*> lt_answer_type3;
    std::vector<engine::GameObject*> lt_prompt_type1;
    std::vector<engine::GameObject*> lt_prompt_type2;
    std::vector<engine::GameObject*> lt_prompt_type3;

    void Initialize(std::vector<Common::Picture> answerSprites, AnswerAction answerButtonEvent,
                    float gamePromptTime);
    void FreshTopic(const TopicData& topicData);
    void FreshUI();
    void StartPromptCountdown();

    [[nodiscard]] const std::vector<engine::ui::Button*>& lastAnswer() const { return *lastAnswer_; }
    // The object each shown button stands for, in button order.
    [[nodiscard]] const std::vector<TopicSpriteData>& shownObjects() const { return shownObjects_; }
    [[nodiscard]] engine::GameObject* currentPrompt() const { return currentPrompt_; }

private:
    std::optional<TopicData> topicData;
    std::vector<Common::Picture> answerSprites;
    float _GamePromptTime = 0;
    Common::PromptCountdown promptCountdown;
    AnswerAction answerButtonEvent;
    const std::vector<engine::ui::Button*>* lastAnswer_ = &noButtons_;
    const std::vector<engine::GameObject*>* lastPrompt_ = &noPrompts_;
    std::vector<engine::ui::Button*> noButtons_;
    std::vector<engine::GameObject*> noPrompts_;
    std::vector<TopicSpriteData> shownObjects_;
    engine::GameObject* currentPrompt_ = nullptr;
    std::unordered_map<engine::ui::Button*, engine::Subscription> answerTaps_;
};

} // namespace Games::BM04
