/*
 * Drives scrolling lists and grids with a simulated finger and compares what they show and report.
 * Lists supplies the rows and opens a view at (100, 100) with its callbacks wired to the event
 * list; a test then moves the finger, lets time pass and reads texts, offsets and events. In a
 * vertical list the offset grows as the content moves up: minOffset() puts the content's upper
 * edge at the view's, and zero does the same for the lower edges.
 */
#include "engine/TableView.h"
#include "tests/engine/scene/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Row : TableCell {
  Handle<Label> label = add(make<Label>("", Font{})).at({50, 25});
};

struct Lists : SceneTest {
  // The count is read through this whenever the source is asked, so a test can change it behind an
  // open view.
  TableSource rows(Size cell) {
    return TableSource::of<Row>(
        cell, [this] { return count; }, [](Row& row, int index) { row.label->setText(std::to_string(index)); });
  }

  template <class View>
  Handle<View> open(Handle<View> view) {
    // The callbacks are set before the first reload, so that whatever it sets off is recorded.
    scene->add(view).at({100, 100});
    view->cellTouched = [this](TableCell& cell) { events.push_back("cell " + std::to_string(cell.index())); };
    view->endedScroll = note("ended");
    view->finishScroll = note("finished");
    view->reload();
    return view;
  }

  /// From y 100 to 300, four rows at a time.
  Handle<TableView> openList() { return open(make<TableView>(Size{200, 200}, rows({200, 50}))); }

  int count = 10000;
};

TEST_F(Lists, ALongListHasOnlyTheCellsThatShow) {
  const auto list = openList();
  EXPECT_THAT(driver.texts(), ElementsAre("0", "1", "2", "3"));
  const std::size_t nodes = Counted::liveCount();

  driver.fling({150, 120}, {150, 280});
  ASSERT_TRUE(driver.advanceUntil([&] { return !events.empty(); }));
  EXPECT_THAT(events, ElementsAre("finished"));
  EXPECT_GT(list->offset().y - list->minOffset().y, 400) << "it coasts beyond the finger";
  // A list resting between two rows touches five of them instead of four, and a row is two nodes,
  // the cell and its label.
  EXPECT_LE(Counted::liveCount(), nodes + 2);

  list->setOffset({});
  EXPECT_THAT(driver.texts(), ElementsAre("9996", "9997", "9998", "9999"));
}

TEST_F(Lists, OnlyATapInsideAShowingListOnALiveEntryChoosesIt) {
  const auto list = openList();
  driver.tap({150, 240});
  EXPECT_THAT(takeEvents(), ElementsAre("cell 1"));

  // Row 4 would lie from y 50 to 100, under this tap, but the view ends at 100.
  driver.tap({150, 90});
  // Without a reload the cell of row 1 is still on show, but index 1 is no longer below the count.
  count = 1;
  driver.tap({150, 240});
  list->setVisible(false);
  driver.tap({150, 290});
  driver.advance(1);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(Lists, OverscrollBouncesBackExactlyEvenAfterATapOrADisabling) {
  const auto list = openList();
  // Turning touch off has to come last: the finger is still down then, and the list is not enabled
  // again.
  const std::function<void()> endings[] = {[&] { driver.release(); },
                                           [&] {
                                             driver.release();
                                             driver.tap({150, 299});
                                           },
                                           [&] { list->setTouchEnabled(false); }};
  for (const auto& end : endings) {
    driver.press({150, 290});
    driver.moveTo({150, 133});
    EXPECT_LT(list->offset().y, list->minOffset().y - 50);
    end();
    driver.advance(1);
    EXPECT_EQ(list->offset(), list->minOffset());
    EXPECT_THAT(takeEvents(), ElementsAre("ended"));
  }
}

TEST_F(Lists, ShortContentRestsByItsGravity) {
  count = 2;
  const auto list = openList();
  // 200 of view less 100 of content: the rows hang from the top, and with gravity at the bottom
  // they rest at 0.
  EXPECT_EQ(list->offset(), Point(0, 100));
  list->setGravity(Gravity::Bottom);
  EXPECT_EQ(list->offset(), Point(0, 0));

  const auto strip = open(make<TableView>(Size{300, 50}, rows({100, 50}), Direction::Horizontal));
  EXPECT_EQ(strip->offset(), Point(0, 0));
  // Two cells of 100 in a strip of 300 leave 100 free, half of it on either side.
  strip->setGravity(Gravity::Center);
  strip->reload();
  EXPECT_EQ(strip->offset(), Point(50, 0));
}

TEST_F(Lists, AReloadShowsTheTopOrKeepsTheDistanceFromIt) {
  const auto list = openList();
  list->didScroll = [&] { events.push_back("top " + std::to_string(list->shownCells().front()->index())); };
  // At 50 a row, 500 from the top is row 10. With 20 rows that distance still fits; with 6 the
  // content is 300 high and can scroll by 100 at most, which leaves row 2 on top.
  list->setOffset(list->minOffset() + Point{0, 500});
  for (const int newCount : {20, 6}) {
    count = newCount;
    list->reloadInPlace();
  }
  list->reload();
  EXPECT_THAT(events, ElementsAre("top 10", "top 10", "top 2", "top 0"));
}

TEST_F(Lists, AGridFillsRowsFromTheTopAndItsEmptyPlacesTakeNoTap) {
  count = 10;
  const auto grid = make<TableView>(Size{648, 300}, rows({162, 100}));
  grid->setColumns(4);
  open(grid);
  // Entry 9 is in the third row and second column, x 162 to 324. Inside the view the taps land at
  // x 200, on it, and at x 400, where an entry 10 would be.
  EXPECT_EQ(grid->cellAt(9)->position(), Point(162, 0));
  driver.tap({300, 150});
  driver.tap({500, 150});
  EXPECT_THAT(events, ElementsAre("cell 9"));
}

TEST_F(Lists, EntriesMayDifferInSizeAndStartAtTheBottom) {
  count = 3;
  TableSource source = rows({});
  // Heights of 30, 60 and 90 fill the 180 of the view exactly. From the bottom up entry 1 covers
  // 30 to 90, and the tap lands at 135 - 100 = 35.
  source.sizeOf = [](int index) { return Size{200, 30 * (index + 1)}; };
  const auto list = make<TableView>(Size{200, 180}, source);
  list->setFillOrder(FillOrder::BottomUp);
  open(list);
  EXPECT_EQ(list->cellAt(2)->bounds(), Rect(0, 90, 200, 90));
  driver.tap({150, 135});
  EXPECT_THAT(events, ElementsAre("cell 1"));
}

TEST_F(Lists, AnEmptyListPulledFarEnoughAsksForAReload) {
  count = 0;
  const auto list = open(make<RefreshTableView>(Size{600, 342}, rows({600, 50}),
                                                RefreshTableView::Hint{"Kéo", "Thả", make<Sprite>(), {}, White}));
  // The hint changes at a shorter pull than the one that asks for a reload. The pull that asks
  // comes last, since nothing here clears the flag.
  const struct {
    float finger;
    const char* hint;
    bool reloads;
  } pulls[] = {{100, "Kéo", false}, {160, "Thả", false}, {230, "Thả", true}};
  for (const auto& pull : pulls) {
    SCOPED_TRACE(pull.finger);
    driver.press({400, 430});
    driver.moveTo({400, 430 - pull.finger});
    EXPECT_THAT(driver.texts(), ElementsAre(pull.hint));
    driver.release();
    driver.advance(1);
    EXPECT_THAT(takeEvents(), ElementsAre("ended"));
    EXPECT_EQ(list->refreshRequested, pull.reloads);
  }
}

}  // namespace
}  // namespace engine
