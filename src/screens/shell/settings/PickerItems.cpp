/*
 * Builds the numbered items of a picker and translates between a number and its place in the list.
 * Fill writes numbers as text, Texts reads them back, and IndexOfValue searches those texts.
 */
#include "screens/shell/settings/PickerItems.h"

#include "engine/core/GameObject.h"
#include "engine/data/Format.h"
#include "engine/data/Parse.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalSnapScroller.h"

#include <cstdlib>
#include <limits>

namespace MainApplication::Settings {

// Items are added to what the content already holds, so filling a list twice doubles it.
void PickerItems::Fill(engine::ui::VerticalSnapScroller& scroller, const engine::GameObject& paneNumberChild,
                       const std::vector<int>& values) {
    auto* content = scroller.content();
    if (!content) return;
    for (int value : values) {
        auto& item = engine::Instantiate(paneNumberChild, &content->gameObject());
        item.SetName(engine::Format::Template("Item_{0}", value));
        item.SetActive(true);
        if (auto* text = item.GetComponentInChildren<engine::ui::Text>(true))
            text->SetText(engine::Format::Template("{0}", value));
    }
}

// A text's position equals its item's index only while every item has exactly one text element;
// with two, item 3 would begin at position 6.
std::vector<std::string> PickerItems::Texts(const engine::ui::VerticalSnapScroller& scroller) {
    std::vector<std::string> texts;
    if (!scroller.content()) return texts;
    for (const auto* text : scroller.content()->gameObject().GetComponentsInChildren<engine::ui::Text>(true))
        texts.push_back(text->text());
    return texts;
}

// Texts that are no number are skipped but still count in the index. For 7 in "0", "5", "10" the
// distances are 7, 2 and 3, so the result is 1.
int PickerItems::IndexOfValue(const std::vector<std::string>& texts, int value) {
    int best = -1;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        const auto number = engine::Parse::Int(texts[static_cast<std::size_t>(i)]);
        if (!number) continue;
        // Widened before subtracting, so numbers far apart can't overflow int.
        const long long distance = std::llabs(static_cast<long long>(*number) - value);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// The step must be above zero for the loop to end. A first above last gives an empty list.
std::vector<int> PickerItems::Range(int first, int last, int step) {
    std::vector<int> values;
    for (int value = first; value <= last; value += step)
        values.push_back(value);
    return values;
}

} // namespace MainApplication::Settings
