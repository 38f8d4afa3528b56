#pragma once

#include "framework/games/Picture.h"
#include "games/bm05/TopicUIData.h"

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace engine::ui {
class Button;
}

namespace Games::Common {
class OutlinedText;
}

namespace Games::BM05 {

// One answer button: a paint blob of one colour carrying a colour word in an ink of its own.
class AnswerButton : public engine::Component {
public:
    using Action = std::function<void(const TopicUIData&)>;

    engine::ui::Button* btn_answer = nullptr;
    engine::GameObject* go_prompt = nullptr;
    Common::OutlinedText* txt_word = nullptr;

    void Initialize(std::vector<Common::Picture> pigments, std::vector<engine::ui::Color> colors,
                    Action buttonAction);
    // Shows the record and makes a tap hand it to the button action.
    void SetUI(const TopicUIData& data);
    [[nodiscard]] const TopicUIData& data() const { return data_; }

private:
    std::vector<Common::Picture> pigments_;
    std::vector<engine::ui::Color> colors_;
    Action buttonAction_;
    TopicUIData data_;
    engine::Subscription tap_;
};

} // namespace Games::BM05
