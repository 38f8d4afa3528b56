/*
 * Exercises the controls that scroll or slide: a snapping picker, a page view with its indicators,
 * a slide menu and a list that recycles its rows. Input goes through EventSystem at screen
 * positions; frames or seconds are then run so that movement can finish. The picker and the menu
 * report their new state at once and move there afterwards, so the tests look at the state and the
 * position separately. Two tests stop the game clock with a time scale of 0 to show that this
 * movement does not depend on it.
 */
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/Pagination.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SlideMenu.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalSnapScroller.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ExtendedControlsTest : public support::UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &MakeCanvas(NewScene(), "Canvas");
    }

    Canvas* canvas = nullptr;
};

TEST_F(ExtendedControlsTest, SnapScrollerReportsTheFocusedItemAndSettlesOnTheNearest) {
    // 24 hour items 100 high in a 500-high picker: the focused one is centred at screen y 250.
    auto& hours = MakeVerticalSnapScroller(*canvas, "Hours", {0, 0, 300, 500}, 100);
    for (int h = 0; h < 24; ++h)
        MakeText(*hours.content(), "Item", std::to_string(h), {0, 0, 300, 100});
    std::vector<int> focus;
    hours.onFocusedItemChanged.AddListener([&](int i) { focus.push_back(i); });
    // Called once the items are in place. It focuses item 0 and reports it, which is the leading 0
    // in the log.
    hours.UpdateChildren();
    hours.GoToItem(5);
    hours.GoToItem(5);
    // An index past the end is clamped to the last item, 23. The repeated 5 before it raised
    // nothing.
    hours.GoToItem(99);
    hours.GoToItem(5);
    EXPECT_THAT(focus, ElementsAre(0, 5, 23, 5));
    // Measures where the item really is on the screen, so a right index with a wrong scroll offset
    // would still be caught.
    auto centreOf = [&](int item) {
        const render::RectF r = hours.content()
                                    ->gameObject()
                                    .GetChild(static_cast<std::size_t>(item))
                                    ->GetComponent<RectTransform>()
                                    ->screenRect();
        return r.y + r.h / 2;
    };
    EXPECT_EQ(centreOf(5), 250);

    // A drag of 260 up brings item 7.6 to the centre; on release it settles on item 8, paused game or not.
    focus.clear();
    Time::SetTimeScale(0);
    // From item 5, 260 up at 100 per item is 2.6 items, which gives 7.6. Item 8 is nearest, and
    // the log holds it alone, with no entry for the items passed on the way.
    EventSystem::PointerDown(150, 250);
    EventSystem::PointerMove(150, -10);
    EventSystem::PointerUp(150, -10);
    EXPECT_THAT(focus, ElementsAre(8));
    // The focus has already been reported while the content is still moving to it. Arriving raises
    // no second event.
    EXPECT_TRUE(hours.isSettling());
    RunSeconds(0.5);
    EXPECT_FALSE(hours.isSettling());
    EXPECT_EQ(hours.focusedIndex(), 8);
    EXPECT_EQ(centreOf(8), 250);
    EXPECT_THAT(focus, ElementsAre(8));
}

// A tap on an item above or below the centre settles on it; a tap on the centre or past the ends moves
// nothing further.
TEST_F(ExtendedControlsTest, SnapScrollerStepsToATappedItem) {
    auto& hours = MakeVerticalSnapScroller(*canvas, "Hours", {0, 0, 300, 500}, 100);
    for (int h = 0; h < 24; ++h)
        MakeText(*hours.content(), "Item", std::to_string(h), {0, 0, 300, 100});
    hours.UpdateChildren();
    hours.GoToItem(8);
    // Each tap starts from where the last one ended. With item 8 at y 250, a tap at 350 is one
    // below and gives 9. The tap at 450 is two below and gives 11, 250 is the centre itself, 50
    // goes back two to 9 and 150 one more to 8.
    const struct {
        float y;
        int focus;
    } taps[] = {{350, 9}, {450, 11}, {250, 11}, {50, 9}, {150, 8}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.y);
        EXPECT_TRUE(EventSystem::Click(150, tap.y).pressed);
        RunSeconds(0.5);
        EXPECT_FALSE(hours.isSettling());
        EXPECT_EQ(hours.focusedIndex(), tap.focus);
    }
    hours.GoToItem(0);
    // Two places above item 0 there is no item, so the focus stays.
    EventSystem::Click(150, 50);
    RunSeconds(0.5);
    EXPECT_EQ(hours.focusedIndex(), 0);
}

TEST_F(ExtendedControlsTest, PageViewTurnsOnASwipePastTheThresholdAndFollowsItsIndicators) {
    auto& view = MakePageScrollView(*canvas, "Pages", {0, 0, 1000, 800});
    auto& pagination = MakePagination(*canvas, "Dots", {0, 800, 1000, 100}, view);
    for (int i = 0; i < 3; ++i) {
        // The page is made 10 by 10 on the canvas and then handed over. The offset of -1000
        // checked below shows that a page takes the width of the view, whatever its own size was.
        view.AddPage(MakeRect(*canvas, "Page" + std::to_string(i), {0, 0, 10, 10}).gameObject());
        MakePageIndicator(pagination, "Dot" + std::to_string(i));
    }
    // The indicators were added after the pagination was made, so it has to collect them again
    // before they are used.
    pagination.RecollectToggles();
    std::vector<int> pages;
    view.onPageChanged.AddListener([&](int p) { pages.push_back(p); });
    // Gives the index of the first indicator that is on, or -1 if none is.
    auto onIndicator = [&] {
        const auto dots = pagination.indicators();
        for (std::size_t i = 0; i < dots.size(); ++i)
            if (dots[i]->isOn()) return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(view.pageCount(), 3);
    EXPECT_EQ(onIndicator(), 0);

    auto swipe = [](float dx) {
        EventSystem::PointerDown(500, 400);
        EventSystem::PointerMove(500 + dx / 2, 400);
        EventSystem::PointerMove(500 + dx, 400);
        EventSystem::PointerUp(500 + dx, 400);
    };
    swipe(-400); // 40% of a page: the next one
    swipe(-100); // 10%: back to where it was
    RunSeconds(0.5);
    // One entry for two swipes: falling back to the same page is not a change.
    EXPECT_THAT(pages, ElementsAre(1));
    EXPECT_EQ(onIndicator(), 1);
    EXPECT_EQ(view.content()->anchoredPosition().x, -1000);

    // The indicators take taps on squares of 96 in a centred row, 24 apart: the third spans x 572..668,
    // beyond its 40-wide dot.
    EventSystem::Click(660, 850);
    EXPECT_EQ(view.currentPage(), 2);
    // Clamped to the last page, 2, which is already shown, so nothing is reported. With endless
    // turned on, the next page after 2 is 0.
    view.GoToPage(7);
    view.SetEndless(true);
    view.NextPage();
    EXPECT_THAT(pages, ElementsAre(1, 2, 0));
    EXPECT_EQ(onIndicator(), 0);
}

TEST_F(ExtendedControlsTest, SlideMenuChangesStateAtOnceAndSlidesOnUnscaledTime) {
    auto& menu = MakeSlideMenu(*canvas, "Drawer", 600);
    auto* rect = menu.gameObject().GetComponent<RectTransform>();
    std::vector<int> states;
    menu.onStateChanged.AddListener([&](int s) { states.push_back(s); });
    EXPECT_TRUE(menu.isClosed());
    EXPECT_FALSE(menu.overlay()->activeSelf());
    // Closed, the menu sits its full width of 600 to the left of the screen.
    EXPECT_EQ(rect->screenRect().x, -600);

    Time::SetTimeScale(0);
    menu.Open();
    menu.Open();
    // The state and the overlay change with the call, before any frame has run; the second Open is
    // not reported.
    EXPECT_EQ(menu.state(), SlideMenu::kOpen);
    EXPECT_TRUE(menu.overlay()->activeSelf());
    // Part of the way through the slide, so the edge is between -600 and 0. The 0.2 seconds that
    // follow are enough to finish it.
    RunSeconds(0.15);
    EXPECT_TRUE(menu.isMoving());
    EXPECT_GT(rect->screenRect().x, -600);
    EXPECT_LT(rect->screenRect().x, 0);
    RunSeconds(0.2);
    EXPECT_FALSE(menu.isMoving());
    EXPECT_EQ(rect->screenRect().x, 0);

    // Tapping the dimmed rest of the screen closes it.
    EventSystem::Click(1500, 700);
    EXPECT_TRUE(menu.isClosed());
    menu.Toggle();
    // Puts the menu back at -600 without a slide, so its position can be checked with no time run.
    // The change is still reported.
    menu.SetStateImmediately(SlideMenu::kClosed);
    EXPECT_EQ(rect->screenRect().x, -600);
    EXPECT_THAT(states, ElementsAre(1, 0, 1, 0));
}

} // namespace

TEST_F(ExtendedControlsTest, RecyclingListMakesRowsOnlyNearTheViewAndReusesThemWhileScrolling) {
    // 10,000 items 100 apart in a 500-high view.
    auto& list = MakeRecyclingList(*canvas, "List", {0, 0, 300, 500}, 100);
    auto& rowTemplate = MakeText(*canvas, "Row", "", {0, 0, 300, 90});
    // The template is a pattern for the rows and is kept inactive, so it does not show on the
    // canvas itself.
    rowTemplate.gameObject().SetActive(false);
    list.SetTemplate(&rowTemplate.gameObject());
    int binds = 0;
    // A row may have shown another item before, so binding has to set everything that depends on
    // the index.
    list.onBindRow = [&binds](GameObject& row, std::size_t index) {
        ++binds;
        row.GetComponent<Text>()->SetText(std::to_string(index));
    };
    list.SetCount(10'000);
    // Describes an item as its text and screen y, such as "7@450", or "-" if it has no row or the
    // row is hidden. One comparison thus checks both binding and placement.
    auto shown = [&](std::size_t index) -> std::string {
        const auto* row = list.RowOf(index);
        if (!row || !row->activeInHierarchy()) return "-";
        return row->GetComponent<Text>()->text() + "@" +
               std::to_string(static_cast<int>(row->GetComponent<RectTransform>()->screenRect().y));
    };
    EXPECT_EQ(shown(0), "0@0");
    EXPECT_EQ(shown(4), "4@400");
    EXPECT_EQ(shown(200), "-");
    // The view shows 5 rows, or 6 when the outer ones are cut, and 5 more on either side make 16.
    EXPECT_LE(list.rowCount(), 16u) << "a screenful either side at most";

    // A drag of 250 up shows items 2.5 to 7.5; the rows follow on the next frame.
    EventSystem::PointerDown(150, 400);
    EventSystem::PointerMove(150, 150);
    EventSystem::PointerUp(150, 150);
    RunFrames(1);
    // Item 3 starts at 300 in the content, and 300 less the 250 scrolled is 50.
    EXPECT_EQ(shown(3), "3@50");
    EXPECT_EQ(shown(7), "7@450");

    // Far down and back: the same rows, given to other items.
    list.ScrollTo(9'000);
    // ScrollTo places and binds the rows at once; unlike after the drag, no frame is needed.
    EXPECT_EQ(shown(9'000), "9000@0");
    EXPECT_EQ(shown(3), "-");
    list.ScrollTo(9'999);
    // Item 9999 cannot reach the top: the content is 1,000,000 high, so scrolling ends at 999,500
    // and the item, at 999,900, shows at 400.
    EXPECT_EQ(shown(9'999), "9999@400") << "the list ends at the view's bottom";
    list.ScrollTo(2);
    EXPECT_EQ(shown(2), "2@0");
    EXPECT_LE(list.rowCount(), 16u) << "rows scrolled away are reused";
    EXPECT_LT(binds, 100);

    // A shorter list: no row beyond its end stays shown.
    list.SetCount(3);
    // The list was scrolled to item 2, but three items are only 300 high and fit the view, so it
    // returns to the top.
    EXPECT_EQ(shown(0), "0@0");
    EXPECT_EQ(shown(2), "2@200");
    int active = 0;
    // Counts by each row's own active flag, since spare rows may stay in the content as long as
    // they are hidden.
    for (const auto* row : list.scrollRect()->content()->gameObject().children())
        active += row->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 3);
}
