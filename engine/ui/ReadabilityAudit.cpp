/*
 * Checks the UI frame for text that is too small, cut short, near the screen's edge or low in
 * contrast, and for controls with too small a tap area. Collect builds a UiFrame and flattens it
 * into entries, one per draw command in drawing order with its clip, plus a list of hit
 * rectangles. The text checks look around an entry by index: what precedes it lies under it, what
 * follows may cover it, so that order must be kept. Painted shapes are worked out on demand and
 * stored in the entry. Colours are judged at a few sample points per text.
 */
#include "engine/ui/ReadabilityAudit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Blend.h"
#include "engine/render/Contrast.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/TextPlacement.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <type_traits>

namespace engine::ui {
namespace {

using render::Color;
using render::PointF;
using render::RectF;

constexpr float kSpriteTextShare = 0.7f; // as the canvas draws a sprite's text: of its height, shrunk to
constexpr float kSpriteTextRoom = 0.9f;  // this share of its width

// Rectangles that do not meet give a zero width or height, not a negative one: x from 0 to 10
// against 20 to 30 gives x 20, width 0. CheckEdges relies on this to skip lines that do not show.
RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The box around both, gaps included: 30x20 at (0, 0) with 30x40 at (20, 10) spans 50x50.
RectF Union(const RectF& a, const RectF& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Inside(const RectF& r, PointF p) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

// Even-odd over all contours, as the rasterizer fills them.
bool InsideContours(const std::vector<render::Contour>& contours, PointF p) {
    // Crossings are counted over the contours together, so a contour nested in another cuts a
    // hole.
    bool inside = false;
    for (const auto& contour : contours) {
        for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
            const PointF& a = contour[i];
            const PointF& b = contour[j];
            // An edge counts when its ends lie on different sides of the point's height and it
            // crosses to the right of the point. The first test also rules out horizontal edges,
            // so the division is never by zero. In a square from 0 to 10, the point (5, 5) has
            // only the edge at x = 10 to its right: one flip, inside.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
    }
    return inside;
}

RectF Bounds(const std::vector<render::Contour>& contours) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const auto& contour : contours)
        for (const auto& p : contour) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    // With no points x0 is still infinity and x1 minus infinity; an empty rectangle is returned
    // instead of infinite sizes.
    if (x0 > x1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Three significant digits, not three decimals: 2.457 reads 2.46 and 44.27 reads 44.3.
std::string Number(float value) {
    std::ostringstream out;
    out.precision(3);
    out << value;
    return out.str();
}

// The control a tap on this object reaches: the nearest enabled click handler or slider-like control up
// the tree; null when taps go nowhere or the control is not interactable.
const Component* TapHandler(GameObject* object) {
    for (GameObject* at = object; at; at = at->parent()) {
        for (Component* component : at->components()) {
            // A disabled component is passed over, so a handler further up can still take the tap.
            if (!component->enabled()) continue;
            // Selectable is tested before the click interface because a control such as InputField
            // is both. One that is not interactable ends the search with null; the tap does not go
            // on to a handler further up.
            if (auto* selectable = dynamic_cast<Selectable*>(component))
                return selectable->IsInteractable() ? component : nullptr;
            if (dynamic_cast<IPointerClickHandler*>(component)) return component;
        }
    }
    return nullptr;
}

} // namespace

ReadabilityAudit::ReadabilityAudit(render::TextRenderer& text, const render::SpriteBook& sprites)
    : ReadabilityAudit(text, sprites, Rules{}) {}

ReadabilityAudit::ReadabilityAudit(render::TextRenderer& text, const render::SpriteBook& sprites, Rules rules)
    : fitter_(text), sprites_(sprites), rules_(rules) {}

std::vector<ReadabilityFinding> ReadabilityAudit::Run() {
    std::vector<ReadabilityFinding> findings;
    Collect();
    CheckTexts(findings);
    CheckTapTargets(findings);
    // Entries and hit areas point at scene objects, so they are not kept beyond the run.
    entries_.clear();
    hitAreas_.clear();
    return findings;
}

// An object without a scene gets an empty scene name, so its path starts with ":/".
std::string ReadabilityAudit::PathOf(const GameObject* object) {
    if (!object) return "(frame)";
    std::string scene = object->scene() ? object->scene()->name() : std::string();
    return scene + ":/" + object->path();
}

void ReadabilityAudit::Collect() {
    entries_.clear();
    hitAreas_.clear();
    UiFrame frame;
    frame.Build();
    // The open clips, each already cut down by those around it, so the back one alone limits an
    // item.
    std::vector<RectF> clips;
    render::DrawList list;
    for (const UiFrame::Item& item : frame.items()) {
        // One list serves the whole loop; left uncleared, earlier commands would be recorded again
        // under this item.
        list.Clear();
        const Component* source = nullptr;
        switch (item.kind) {
        case UiFrame::Item::Kind::Graphic: {
            const GraphicPlacement placement{item.localRect, item.toScreen, item.alpha};
            item.graphic->Emit(list, placement);
            source = item.graphic;
            // Clear images take hits too, though they draw nothing.
            if (item.graphic->raycastTarget())
                hitAreas_.push_back({item.object, placement.Place(item.localRect)});
            break;
        }
        case UiFrame::Item::Kind::Sprite:
            item.sprite->Emit(list, item.toScreen);
            source = item.sprite;
            if (item.sprite->clickArea()) {
                // The hit area is built on the rectangle the sprite was drawn in, so this needs
                // the Emit above.
                for (const auto& command : list.commands()) {
                    const auto* drawn = std::get_if<render::DrawSprite>(&command);
                    if (!drawn) continue;
                    // A click area is in world units, one logical pixel each under the default camera.
                    const Vector2 click = *item.sprite->clickArea();
                    // The click area can widen the drawn rectangle but not shrink it, and stays
                    // centred on it: 40x40 drawn at (100, 100) with a 60x30 click area gives 60x40
                    // at (90, 100).
                    const float w = std::max(drawn->rect.w, click.x), h = std::max(drawn->rect.h, click.y);
                    hitAreas_.push_back({item.object,
                                         {drawn->rect.x + (drawn->rect.w - w) / 2,
                                          drawn->rect.y + (drawn->rect.h - h) / 2, w, h}});
                }
            }
            break;
        // Clip items only change the stack; they skip the recording below.
        case UiFrame::Item::Kind::PushClip:
            clips.push_back(clips.empty() ? *item.clip : Intersect(clips.back(), *item.clip));
            continue;
        case UiFrame::Item::Kind::PopClip:
            if (!clips.empty()) clips.pop_back();
            continue;
        }
        // Each entry gets its own copy of the command and clip, as the list is reused and the
        // stack moves on. With no clip open the entry's clip is not set, and the checks then skip
        // the clip test.
        for (const auto& command : list.commands()) {
            Entry entry;
            entry.command = command;
            entry.object = item.object;
            entry.source = source;
            if (!clips.empty()) entry.clip = clips.back();
            entries_.push_back(std::move(entry));
        }
    }
}

// Works out which area a command paints and in what colour, the first time Paints asks. The flag
// is set before the work, so commands that paint no area, such as texts, are not worked through
// again either.
void ReadabilityAudit::Shape(Entry& entry) {
    if (entry.shaped) return;
    entry.shaped = true;
    std::visit(
        [&](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, render::DrawRect>) {
                entry.paints = true;
                entry.fill = c.color;
                if (c.outline > 0)
                    entry.contours = render::ShapeBuilder::Outline(c.rect, c.cornerRadius, c.ellipse,
                                                                   c.outline, c.rotationDegrees);
                else if (c.ellipse)
                    entry.contours = {render::ShapeBuilder::Ellipse(c.rect, c.rotationDegrees)};
                else
                    entry.contours = {
                        render::ShapeBuilder::RoundedRect(c.rect, c.cornerRadius, c.rotationDegrees)};
            } else if constexpr (std::is_same_v<T, render::DrawRadial>) {
                entry.paints = true;
                entry.fill = c.color;
                entry.contours = {render::ShapeBuilder::Pie(c.rect, c.fillAmount, c.origin, c.clockwise)};
            } else if constexpr (std::is_same_v<T, render::DrawSprite>) {
                const render::SpriteEntry* sprite = sprites_.Find(c.sprite);
                // A sprite that is only text has no area to fill: this return leaves the visitor
                // before paints is set, so it neither backs nor covers other text. CheckSpriteText
                // judges its glyphs.
                if (sprite && sprite->shape == render::SpriteShape::Text && !sprite->image) return;
                entry.paints = true;
                // An image's pixels are not looked at, so text over it cannot be judged; see
                // BackgroundAt.
                entry.unknownColor = sprite && sprite->image;
                // A name the book does not know counts as a grey rectangle with the tint's alpha.
                entry.fill =
                    sprite ? render::Multiply(sprite->color, c.tint) : Color{0.62f, 0.62f, 0.62f, c.tint.a};
                // An image counts as its whole rectangle, whatever shape its entry names.
                render::SpriteShape shape =
                    sprite && !sprite->image ? sprite->shape : render::SpriteShape::Rect;
                switch (shape) {
                case render::SpriteShape::Rounded:
                    // The corner radius is a fifth of the shorter side: 6 for a 50x30 sprite.
                    entry.contours = {render::ShapeBuilder::RoundedRect(
                        c.rect, 0.2f * std::min(c.rect.w, c.rect.h), c.rotationDegrees)};
                    break;
                case render::SpriteShape::Ellipse:
                    entry.contours = {render::ShapeBuilder::Ellipse(c.rect, c.rotationDegrees)};
                    break;
                case render::SpriteShape::Triangle:
                    entry.contours = {render::ShapeBuilder::Triangle(c.rect, c.rotationDegrees)};
                    break;
                case render::SpriteShape::Star:
                    entry.contours = {render::ShapeBuilder::Star(c.rect, c.rotationDegrees)};
                    break;
                default:
                    entry.contours = {render::ShapeBuilder::Rect(c.rect, c.rotationDegrees)};
                    break;
                }
            }
        },
        entry.command);
    // Bounds let Paints turn down most far-off points before it walks the contours.
    if (entry.paints) entry.bounds = Bounds(entry.contours);
}

bool ReadabilityAudit::Paints(Entry& entry, PointF point) {
    // Must come first: paints, fill, bounds and contours are set there.
    Shape(entry);
    if (!entry.paints || entry.fill.a <= 0) return false;
    if (entry.clip && !Inside(*entry.clip, point)) return false;
    return Inside(entry.bounds, point) && InsideContours(entry.contours, point);
}

// Blends the entries below `index` over the screen colour, bottom to top. The colour means
// something only while `known` is true.
ReadabilityAudit::Sample ReadabilityAudit::BackgroundAt(std::size_t index, PointF point) {
    Sample sample{rules_.screen, true};
    for (std::size_t j = 0; j < index; ++j) {
        Entry& entry = entries_[j];
        if (!Paints(entry, point)) continue;
        if (entry.unknownColor) {
            sample.known = false;
            continue;
        }
        // A fully opaque fill hides what lies beneath, an image too, so the colour is known again.
        // A translucent one lets the image through and leaves it unknown.
        if (!sample.known && entry.fill.a >= 1) sample.known = true;
        sample.color = render::Contrast::Over(entry.fill, sample.color);
    }
    return sample;
}

bool ReadabilityAudit::HiddenAt(std::size_t index, PointF point) {
    const Entry& self = entries_[index];
    // A point outside the entry's own clip counts as hidden, so the contrast checks skip it.
    if (self.clip && !Inside(*self.clip, point)) return true;
    for (std::size_t j = index + 1; j < entries_.size(); ++j) {
        Entry& entry = entries_[j];
        // Later commands of the same object do not count as covering it.
        if (entry.object == self.object) continue;
        // A layer above with less than coverAlpha leaves the point visible, and its colour is not
        // blended into the sample.
        if (Paints(entry, point) && entry.fill.a >= rules_.coverAlpha) return true;
    }
    return false;
}

void ReadabilityAudit::CheckTexts(std::vector<ReadabilityFinding>& findings) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (const auto* text = std::get_if<render::DrawText>(&entries_[i].command))
            CheckText(i, *text, findings);
        else if (const auto* sprite = std::get_if<render::DrawSprite>(&entries_[i].command))
            CheckSpriteText(i, *sprite, findings);
    }
}

void ReadabilityAudit::CheckText(std::size_t index, const render::DrawText& text,
                                 std::vector<ReadabilityFinding>& findings) {
    if (text.text.empty() || text.color.a <= 0) return;
    const Entry& entry = entries_[index];
    const std::string path = PathOf(entry.object);
    // Without a minimum the text may not shrink, so Fit gets the same size twice.
    const float minSize = text.minFontSize > 0 ? text.minFontSize : text.fontSize;
    // Fit takes whole pixels. The rect is rounded down so the text gets no more room than it has
    // (100.8 becomes 100), the sizes to the nearest (23.6 becomes 24).
    const render::FittedText& fitted =
        fitter_.Fit({text.text, static_cast<int>(std::floor(text.rect.w)),
                     static_cast<int>(std::floor(text.rect.h)), static_cast<int>(std::lround(text.fontSize)),
                     static_cast<int>(std::lround(minSize)), text.bold, text.wrap});
    if (fitted.overflows)
        findings.push_back({path, "text \"" + text.text + "\" does not fit its " + Number(text.rect.w) + "x" +
                                      Number(text.rect.h) + " rect even at size " +
                                      std::to_string(fitted.pixelSize)});
    if (fitted.shortened)
        findings.push_back({path, "text \"" + text.text + "\" is cut short to fit its " +
                                      Number(text.rect.w) + "x" + Number(text.rect.h) + " rect"});
    // Half a pixel of tolerance: with a minimum of 20, size 19 is under 19.5 and reported, size 20
    // is not.
    if (static_cast<float>(fitted.pixelSize) < rules_.minTextSize - 0.5f)
        findings.push_back(
            {path, "text \"" + text.text + "\" drawn at size " + std::to_string(fitted.pixelSize)});

    CheckEdges(index, text, fitted, findings);

    const auto* component = dynamic_cast<const Text*>(entry.source);
    // Skips contrast only; the fit, size and edge checks have already run.
    if (component && component->colorIsContent()) return;
    std::vector<PointF> points;
    const render::TextPlacement placement(text.rect, fitted, text.align);
    for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
        const auto& line = fitted.lines[i];
        if (line.width <= 0) continue;
        const auto origin = placement.LineOrigin(i);
        const float x = origin.x;
        const float y = origin.y + static_cast<float>(fitted.lineHeight) * 0.5f;
        // Samples near both ends and in the middle, since the background can change along a line:
        // one at x 100, 200 wide, is sampled at 120, 200 and 280.
        for (float at : {0.1f, 0.5f, 0.9f})
            points.push_back({x + static_cast<float>(line.width) * at, y});
    }
    CheckContrast(index, text.color, points, findings);
}

// Each drawn line, where it shows (inside its clip and on the screen), keeps the margin from the edges.
void ReadabilityAudit::CheckEdges(std::size_t index, const render::DrawText& text,
                                  const render::FittedText& fitted,
                                  std::vector<ReadabilityFinding>& findings) {
    const RectF screen{0, 0, render::kScreenWidth, render::kScreenHeight};
    const RectF safe{rules_.screenMargin, rules_.screenMargin, screen.w - 2 * rules_.screenMargin,
                     screen.h - 2 * rules_.screenMargin};
    const Entry& entry = entries_[index];
    const render::TextPlacement placement(text.rect, fitted, text.align);
    for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
        const auto& line = fitted.lines[i];
        if (line.width <= 0) continue;
        const auto origin = placement.LineOrigin(i);
        RectF box{origin.x, origin.y, static_cast<float>(line.width), static_cast<float>(fitted.lineHeight)};
        if (entry.clip) box = Intersect(box, *entry.clip);
        const RectF shown = Intersect(box, screen);
        // A line wholly clipped away or off the screen has no edge to keep clear of.
        if (shown.w <= 0 || shown.h <= 0) continue;
        const RectF kept = Intersect(shown, safe);
        // The line passes when the safe area cuts nothing off its visible part, within half a
        // pixel. With a margin of 10, a line from x 4 to 104 shows 100 wide but keeps 94, so it is
        // reported.
        if (kept.w >= shown.w - 0.5f && kept.h >= shown.h - 0.5f) continue;
        findings.push_back({PathOf(entry.object), "text \"" + text.text + "\" comes within " +
                                                      Number(rules_.screenMargin) + " of the screen's edge"});
        // Stops at the first such line, so a text gives at most one edge finding.
        return;
    }
}

// A sprite's own glyph or word, drawn over the sprite's shape.
void ReadabilityAudit::CheckSpriteText(std::size_t index, const render::DrawSprite& sprite,
                                       std::vector<ReadabilityFinding>& findings) {
    const render::SpriteEntry* entry = sprites_.Find(sprite.sprite);
    if (!entry || entry->image || entry->ShownText().empty()) return;
    const std::string& shown = entry->ShownText();
    const Color color = render::Multiply(entry->textColor, sprite.tint);
    if (color.a <= 0 || sprite.rect.h <= 0) return;
    float size = sprite.rect.h * kSpriteTextShare;
    // The box is far too large to constrain the text, so this is its natural width at the starting
    // size. That size is cut to a whole number for measuring: 44.8 is measured at 44.
    const int width =
        fitter_.Fit({shown, 1 << 20, 1 << 20, static_cast<int>(size), static_cast<int>(size)}).widestLine();
    // Shrinks in proportion: in a 100x100 sprite, text 180 wide at size 70 exceeds the 90 allowed,
    // so the size becomes 70 * 90 / 180 = 35.
    if (static_cast<float>(width) > sprite.rect.w * kSpriteTextRoom)
        size *= sprite.rect.w * kSpriteTextRoom / static_cast<float>(width);
    const std::string path = PathOf(entries_[index].object);
    if (size < rules_.minTextSize - 0.5f)
        findings.push_back({path, "sprite text \"" + shown + "\" drawn at size " + Number(size)});
    // The sample points lie on a level line through the centre, which does not follow the text of
    // a turned sprite, so contrast is judged only up to half a degree.
    if (std::abs(sprite.rotationDegrees) > 0.5f) return;
    const PointF centre{sprite.rect.x + sprite.rect.w / 2, sprite.rect.y + sprite.rect.h / 2};
    // `width` was measured before shrinking, so it is scaled by the same factor. In the example
    // above, 180 * 35 / 70 = 90, half of it 45, and the outer points sit 36 to either side of the
    // centre.
    const float half = std::min(sprite.rect.w * kSpriteTextRoom,
                                static_cast<float>(width) * size / (sprite.rect.h * kSpriteTextShare)) /
                       2;
    // The sprite's own fill lies under its text: judge against it, then what lies under the sprite.
    Entry& self = entries_[index];
    std::vector<PointF> points{
        {centre.x - half * 0.8f, centre.y}, centre, {centre.x + half * 0.8f, centre.y}};
    std::vector<ReadabilityFinding> own;
    for (const PointF& p : points) {
        if (HiddenAt(index, p)) continue;
        Sample under = BackgroundAt(index, p);
        // BackgroundAt stops short of the sprite itself, so its own fill is laid on here. An
        // opaque one makes the colour known whatever lies beneath.
        if (Paints(self, p)) {
            if (self.unknownColor) continue;
            under.color = render::Contrast::Over(self.fill, under.color);
            under.known = under.known || self.fill.a >= 1;
        }
        if (!under.known) continue;
        // Translucent text is blended over its background first, so the ratio compares the colours
        // as seen.
        const float ratio = render::Contrast::Ratio(render::Contrast::Over(color, under.color), under.color);
        if (ratio < rules_.minContrast) {
            // The first failing point ends the check, so the ratio given is that point's, not
            // necessarily the worst.
            findings.push_back({path, "sprite text \"" + shown + "\" has contrast " + Number(ratio)});
            return;
        }
    }
}

void ReadabilityAudit::CheckContrast(std::size_t index, const Color& color, const std::vector<PointF>& points,
                                     std::vector<ReadabilityFinding>& findings) {
    const auto& text = std::get<render::DrawText>(entries_[index].command);
    // Stays infinite when every point is hidden or over an unknown colour; nothing is reported
    // then.
    float worst = INFINITY;
    for (const PointF& p : points) {
        if (HiddenAt(index, p)) continue;
        Sample under = BackgroundAt(index, p);
        if (!under.known) continue;
        worst =
            std::min(worst, render::Contrast::Ratio(render::Contrast::Over(color, under.color), under.color));
    }
    if (worst < rules_.minContrast)
        findings.push_back({PathOf(entries_[index].object), "text \"" + text.text + "\" has contrast " +
                                                                Number(worst) + " against its background"});
}

// Measures a control by all the hit areas whose taps reach it, so a button and its label are
// judged as one area. Areas that lead to no handler are left out.
void ReadabilityAudit::CheckTapTargets(std::vector<ReadabilityFinding>& findings) {
    std::map<const Component*, RectF> areas;
    // The map is sorted by pointer, which can differ between runs; this keeps the findings in the
    // order the areas were collected.
    std::vector<const Component*> order;
    for (const HitArea& hit : hitAreas_) {
        const Component* handler = TapHandler(hit.object);
        if (!handler) continue;
        // For a handler already in the map, emplace changes nothing and returns its entry, which
        // then grows by this area.
        auto [it, added] = areas.emplace(handler, hit.rect);
        if (added)
            order.push_back(handler);
        else
            it->second = Union(it->second, hit.rect);
    }
    for (const Component* handler : order) {
        const RectF& area = areas[handler];
        // The shorter side decides: with a minimum of 44, a 200x40 control is reported because 40
        // is under 43.5.
        if (std::min(area.w, area.h) < rules_.minTapSize - 0.5f)
            findings.push_back({PathOf(&handler->gameObject()),
                                "control takes taps on " + Number(area.w) + "x" + Number(area.h)});
    }
}

} // namespace engine::ui
