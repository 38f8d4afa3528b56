/*
 * Builds the picture sets by two recipes: ColouredShapes repeats one shape in each colour of the
 * table, and Marks puts different glyphs on one white card. The named sets are calls to one or the
 * other, so a picture's index in its set is its place in the colour table or in the list of marks.
 */
#include "games/bm02/Bm02Pictures.h"

namespace Games::BM02 {

using engine::ui::Color;
using Shape = engine::ui::Image::Shape;

namespace {

// Each entry gives one picture in every coloured set, so adding a colour lengthens circles,
// squares and trapezoids together.
const Color kColours[] = {
    {0.84f, 0.16f, 0.16f, 1}, // red
    {0.11f, 0.31f, 0.85f, 1}, // blue
    {0.08f, 0.50f, 0.24f, 1}, // green
    {0.98f, 0.80f, 0.08f, 1}, // yellow
    {0.49f, 0.13f, 0.81f, 1}, // purple
    {0.13f, 0.13f, 0.13f, 1}, // black
};

constexpr Color kCardColour{1, 1, 1, 1};
constexpr Color kInk{0.10f, 0.10f, 0.12f, 1};

} // namespace

std::vector<TopicPicture> Bm02Pictures::ColouredShapes(const Common::Picture& shape) {
    std::vector<TopicPicture> pictures;
    for (const Color& colour : kColours) {
        TopicPicture picture{shape, "", kInk};
        // Recolours this picture's own copy; the shape passed in stays as it was.
        picture.shape.color = colour;
        pictures.push_back(picture);
    }
    return pictures;
}

std::vector<TopicPicture> Bm02Pictures::Marks(const std::vector<std::string>& marks) {
    const Common::Picture card{"", kCardColour, Shape::Rectangle, 60};
    std::vector<TopicPicture> pictures;
    pictures.reserve(marks.size());
    for (const auto& mark : marks)
        pictures.push_back({card, mark, kInk});
    return pictures;
}

std::vector<TopicPicture> Bm02Pictures::Circles() {
    // The colour left empty here is filled in by ColouredShapes.
    return ColouredShapes({"", {}, Shape::Ellipse, 0});
}

std::vector<TopicPicture> Bm02Pictures::Words() {
    return Marks({"山", "水", "火", "木", "日", "月"});
}

std::vector<TopicPicture> Bm02Pictures::Squares() {
    return ColouredShapes({"", {}, Shape::Rectangle, 0});
}

std::vector<TopicPicture> Bm02Pictures::Trapezoids() {
    return ColouredShapes({"ui_triangle", {}, Shape::Rectangle, 0});
}

Common::Picture Bm02Pictures::Correct() {
    return {"game_correct", {1, 1, 1, 1}};
}

Common::Picture Bm02Pictures::Fault() {
    return {"game_fault", {1, 1, 1, 1}};
}

} // namespace Games::BM02
