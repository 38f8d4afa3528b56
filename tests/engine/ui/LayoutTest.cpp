/*
 * Checks where the grid, vertical and horizontal layout groups put their children, and how content
 * size fitters grow nested groups. Tests build a group on a fresh canvas, fill it through
 * Children, have it arranged, and compare screen rectangles in pixels with y running down.
 * Arranging comes from an explicit Arrange, from a setter on the group, or from LayoutRebuilder
 * for the whole tree.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

class LayoutTest : public support::UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &MakeCanvas(NewScene(), "Canvas");
    }

    // Adds one child per size, in order, and returns them in that order so that expectations can
    // be matched by index. They start at the group's origin, and only arranging moves them apart.
    // The pointers do not own the children.
    std::vector<RectTransform*> Children(Component& group, const std::vector<Vector2>& sizes) {
        std::vector<RectTransform*> children;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            children.push_back(&MakeRect(group, "Child" + std::to_string(i), {0, 0, sizes[i].x, sizes[i].y}));
        return children;
    }

    Canvas* canvas = nullptr;
};

render::RectF At(const RectTransform* rect) {
    return rect->screenRect();
}

TEST_F(LayoutTest, GridPlacesCellsByColumnCountAlignmentAndActiveChildren) {
    struct GridCase {
        const char* name;
        int columns;
        TextAnchor alignment;
        int inactiveChild;
        // One entry per child, inactive ones included, so that the indices stay in step with the
        // cells.
        std::vector<Vector2> expectedTopLefts;
    };
    // Steps are cell plus spacing: 100 + 10 across and 100 + 20 down, so the second column starts
    // at x 210 and the second row at y 220. Three centred columns take 3 * 100 + 2 * 10 = 320 of
    // 800, which leaves 240 on the left and a start at x 340.
    const GridCase cases[] = {
        {"two columns",
         2,
         TextAnchor::UpperLeft,
         -1,
         {{100, 100}, {210, 100}, {100, 220}, {210, 220}, {100, 340}}},
        {"three columns",
         3,
         TextAnchor::UpperLeft,
         -1,
         {{100, 100}, {210, 100}, {320, 100}, {100, 220}, {210, 220}}},
        {"three columns centred",
         3,
         TextAnchor::UpperCenter,
         -1,
         {{340, 100}, {450, 100}, {560, 100}, {340, 220}, {450, 220}}},
        {"an inactive cell leaves no gap",
         2,
         TextAnchor::UpperLeft,
         1,
         {{100, 100}, {}, {210, 100}, {100, 220}, {210, 220}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto& grid = MakeGrid(*canvas, "Grid", {100, 100, 800, 600}, {100, 100}, {10, 20}, 2);
        // The 30x30 size differs from the 100x100 cell on purpose of the check below: the grid
        // must override the child's own size.
        const auto cells = Children(grid, std::vector<Vector2>(5, {30, 30}));
        if (c.inactiveChild >= 0)
            cells[static_cast<std::size_t>(c.inactiveChild)]->gameObject().SetActive(false);
        grid.SetChildAlignment(c.alignment);
        grid.SetConstraintCount(c.columns); // arranges at once
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (static_cast<int>(i) == c.inactiveChild) continue;
            SCOPED_TRACE(i);
            EXPECT_EQ(At(cells[i]),
                      (render::RectF{c.expectedTopLefts[i].x, c.expectedTopLefts[i].y, 100, 100}));
        }
    }
}

TEST_F(LayoutTest, ColumnAndRowPlaceChildrenWithPaddingSpacingAndAlignment) {
    auto& column = MakeVerticalLayout(*canvas, "Column", {100, 100, 500, 800}, 10);
    // Padding is left, right, top, bottom, so the first item starts at (100 + 20, 100 + 30).
    column.SetPadding({20, 0, 30, 0});
    const auto items = Children(column, {{200, 100}, {100, 50}, {300, 80}});
    column.Arrange();
    EXPECT_EQ(At(items[0]), (render::RectF{120, 130, 200, 100}));
    EXPECT_EQ(At(items[1]), (render::RectF{120, 240, 100, 50}));
    EXPECT_EQ(At(items[2]), (render::RectF{120, 300, 300, 80}));
    column.SetChildAlignment(TextAnchor::LowerRight);
    // The items and gaps take 100 + 50 + 80 + 2 * 10 = 250, so the stack starts at 900 - 250 =
    // 650. The right edge is 600, less the item's width of 200.
    EXPECT_EQ(At(items[0]), (render::RectF{400, 650, 200, 100}));
    column.SetChildControlWidth(true);
    // Controlled width is the column's 500 less the left padding of 20, whatever width the child
    // had.
    EXPECT_EQ(At(items[2]), (render::RectF{120, 820, 480, 80}));

    auto& row = MakeHorizontalLayout(*canvas, "Row", {100, 1000, 1000, 200}, 20);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    const auto cells = Children(row, {{100, 50}, {200, 100}});
    row.Arrange();
    // Children and gap take 320 of 1000, so the row starts at 100 + 340 = 440. Each child is
    // centred in the height by itself: 1000 + (200 - 50) / 2 = 1075.
    EXPECT_EQ(At(cells[0]), (render::RectF{440, 1075, 100, 50}));
    EXPECT_EQ(At(cells[1]), (render::RectF{560, 1050, 200, 100}));
}

TEST_F(LayoutTest, FittedGroupsGrowWithTheirNestedContentBeforeDrawing) {
    auto& outer = MakeVerticalLayout(*canvas, "List", {0, 0, 600, 10}, 24);
    outer.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> cards;
    for (int i = 0; i < 2; ++i) {
        auto& card = MakeVerticalLayout(outer, "Card" + std::to_string(i), {0, 0, 600, 10}, 10);
        card.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        Children(card, {{600, 50}, {600, 50}});
        cards.push_back(card.gameObject().GetComponent<RectTransform>());
    }
    LayoutRebuilder::RebuildAll();
    // A card needs 50 + 10 + 50 = 110, and the list 110 + 24 + 110 = 244. The cards must be fitted
    // before the list is measured; their initial height of 10 would give only 44.
    EXPECT_EQ(outer.gameObject().GetComponent<RectTransform>()->rect().height, 244);
    EXPECT_EQ(At(cards[1]), (render::RectF{0, 134, 600, 110}));
}

} // namespace
