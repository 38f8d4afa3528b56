#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Games::BM10 {

// The banner and the points of a solved topic, and the second instruction line.
class Bm10GameEffectHandler : public engine::Component {
public:
    engine::ui::Image* answerPrompt = nullptr;
    engine::ui::Text* text_fraction = nullptr;
    engine::ui::Text* text_promptContext = nullptr;

    // Banner and points hidden; the line asks the player to remember.
    void FreshTopic();
    void OffAnswerCorrectEffect();
    // The line asks the player to pick the blocks.
    void SetPickAnswerPrompt();
    void ClearPrompt();
    void ShowAnswerCorrectEffect(int fraction);
};

} // namespace Games::BM10
