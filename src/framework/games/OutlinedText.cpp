/*
 * Shows a word as nine text layers in one container: eight shifted copies form the outline and a
 * face lies over them. SetText and SetColor write to all the layers, so changing a single layer
 * directly would put the word out of step.
 */
#include "framework/games/OutlinedText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <cmath>

namespace Games::Common {

namespace {

// text() returns a reference, so a word without a face needs a string that outlives the call.
const std::string kEmpty;

engine::ui::Text& MakeLayer(engine::GameObject& container, std::string name, float dx, float dy,
                            float fontSize) {
    auto& rect =
        engine::GameObject::Create(std::move(name), &container).AddComponent<engine::RectTransform>();
    // The opposite signs shift the layer by dx and dy without changing its size.
    engine::ui::Stretch(rect, {dx, dy, -dx, -dy});
    auto& text = rect.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetBold(true);
    text.SetWrap(false);
    text.SetRaycastTarget(false);
    // The ink is what the word shows (a game's colour), and the outline is chosen against the ink.
    text.SetColorIsContent(true);
    return text;
}

} // namespace

OutlinedText& OutlinedText::Make(engine::ui::UiParent parent, std::string name, engine::ui::Box box,
                                 float fontSize, float thickness) {
    auto& container = engine::ui::MakeRect(parent, std::move(name), box).gameObject();
    auto& word = container.AddComponent<OutlinedText>();
    // The factor 0.7 is close to 1/√2, so the diagonal copies lie about as far out as the straight
    // ones: thickness 4 gives 2.8 each way, a distance of about 3.96.
    const float d = thickness, e = thickness * 0.7f;
    const std::array<std::array<float, 2>, 8> offsets{
        {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-e, -e}, {e, -e}, {-e, e}, {e, e}}};
    int index = 0;
    for (const auto& [dx, dy] : offsets)
        word.outline.push_back(&MakeLayer(container, "Outline" + std::to_string(index++), dx, dy, fontSize));
    word.face = &MakeLayer(container, "Face", 0, 0, fontSize);
    word.SetColor({0, 0, 0, 1});
    return word;
}

const std::string& OutlinedText::text() const {
    return face ? face->text() : kEmpty;
}

void OutlinedText::SetText(const std::string& text) {
    if (face) face->SetText(text);
    for (auto* layer : outline)
        layer->SetText(text);
}

engine::ui::Color OutlinedText::color() const {
    return face ? face->color() : engine::ui::Color{};
}

void OutlinedText::SetColor(engine::ui::Color ink) {
    if (face) face->SetColor(ink);
    const auto shade = OutlineFor(ink);
    for (auto* layer : outline)
        layer->SetColor(shade);
}

// Weighs the channels by how bright they look and ignores alpha. Pure red gives 0.21 and a light
// outline, pure green 0.72 and a dark one.
engine::ui::Color OutlinedText::OutlineFor(engine::ui::Color ink) {
    const float luma = 0.2126f * ink.r + 0.7152f * ink.g + 0.0722f * ink.b;
    return luma > 0.45f ? engine::ui::Color{0.12f, 0.12f, 0.14f, 1}
                        : engine::ui::Color{0.96f, 0.96f, 0.96f, 1};
}

} // namespace Games::Common
