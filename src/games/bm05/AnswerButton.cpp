/*
 * Fills one answer button with a topic's record and passes that record on when tapped. Initialize
 * must come first, as SetUI picks the blob picture and the ink from the lists it stores.
 */
#include "games/bm05/AnswerButton.h"

#include "framework/games/OutlinedText.h"
#include "games/bm05/Bm05Palette.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Games::BM05 {

void AnswerButton::Initialize(std::vector<Common::Picture> pigments, std::vector<engine::ui::Color> colors,
                              Action buttonAction) {
    pigments_ = std::move(pigments);
    colors_ = std::move(colors);
    buttonAction_ = std::move(buttonAction);
}

void AnswerButton::SetUI(const TopicUIData& data) {
    engine::Log::Info(data.ToJson());
    data_ = data;
    if (btn_answer) {
        // Ending the last topic's subscription first keeps one tap from answering twice; the
        // handler reads data_ at the moment of the tap.
        tap_.End();
        tap_ = btn_answer->onClick.Subscribe(*this, [this] {
            if (buttonAction_) buttonAction_(data_);
        });
        // A negative index turns huge in the cast, so the one size check covers both ends.
        const auto pigment = static_cast<std::size_t>(ColorIndex(data.backColor));
        if (auto* image = btn_answer->gameObject().GetComponent<engine::ui::Image>();
            image && pigment < pigments_.size())
            pigments_[pigment].ApplyTo(*image);
    }
    if (txt_word) {
        // Translated for show only; data_ keeps the colour's name for the comparison.
        txt_word->SetText(Bm05Palette::WordForName(data.word));
        const auto ink = static_cast<std::size_t>(ColorIndex(data.wordColor));
        if (ink < colors_.size()) txt_word->SetColor(colors_[ink]);
    }
}

} // namespace Games::BM05
