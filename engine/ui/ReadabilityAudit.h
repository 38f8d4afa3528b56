#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SpriteBook.h"
#include "engine/render/TextFitter.h"
#include "engine/ui/UiTheme.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace engine::ui {

// One problem found on screen: the object's "Scene:/path" and what is wrong.
struct ReadabilityFinding {
    std::string object;
    std::string problem;
};

// Checks what the loaded scenes draw this frame against the floors for older eyes and hands: every text
// fits its rect at no less than the smallest size and keeps clear of the screen's edges, every control
// that takes taps is large enough, and every text stands out from what it is drawn on (colours taken from the
// draw list: shapes and sprite colours blended back to front). Texts under an opaque or dimming shape drawn
// later (a dialog over a screen) are not visible and their contrast is not judged; neither is a text whose
// colour is content.
class ReadabilityAudit {
public:
    struct Rules {
        float minTextSize = UiTheme::kMinTextSize;
        float minTapSize = UiTheme::kMinTapSize;
        float minContrast = UiTheme::kMinContrast;
        float screenMargin = UiTheme::kScreenMargin;
        // A shape this opaque hides what it is drawn over.
        float coverAlpha = 0.3f;
        render::Color screen{0, 0, 0, 1};
    };

    ReadabilityAudit(render::TextRenderer& text, const render::SpriteBook& sprites);
    ReadabilityAudit(render::TextRenderer& text, const render::SpriteBook& sprites, Rules rules);

    [[nodiscard]] std::vector<ReadabilityFinding> Run();

private:
    struct Entry {
        render::DrawCommand command;
        GameObject* object = nullptr;
        const Component* source = nullptr;
        std::optional<render::RectF> clip;
        // Filled shapes, built on first use; an unknown fill (a picture) makes the colour unknown.
        bool shaped = false;
        bool paints = false;
        bool unknownColor = false;
        render::Color fill;
        std::vector<render::Contour> contours;
        render::RectF bounds;
    };
    // Something that takes pointer hits, where the frame placed it.
    struct HitArea {
        GameObject* object = nullptr;
        render::RectF rect;
    };
    struct Sample {
        render::Color color;
        bool known = true;
    };

    void Collect();
    void CheckTexts(std::vector<ReadabilityFinding>& findings);
    void CheckText(std::size_t index, const render::DrawText& text,
                   std::vector<ReadabilityFinding>& findings);
    void CheckSpriteText(std::size_t index, const render::DrawSprite& sprite,
                         std::vector<ReadabilityFinding>& findings);
    void CheckEdges(std::size_t index, const render::DrawText& text, const render::FittedText& fitted,
                    std::vector<ReadabilityFinding>& findings);
    void CheckContrast(std::size_t index, const render::Color& color,
                       const std::vector<render::PointF>& points, std::vector<ReadabilityFinding>& findings);
    void CheckTapTargets(std::vector<ReadabilityFinding>& findings);

    void Shape(Entry& entry);
    [[nodiscard]] bool Paints(Entry& entry, render::PointF point);
    [[nodiscard]] Sample BackgroundAt(std::size_t index, render::PointF point);
    [[nodiscard]] bool HiddenAt(std::size_t index, render::PointF point);
    [[nodiscard]] static std::string PathOf(const GameObject* object);

    render::TextFitter fitter_;
    const render::SpriteBook& sprites_;
    Rules rules_;
    std::vector<Entry> entries_;
    std::vector<HitArea> hitAreas_;
};

} // namespace engine::ui
