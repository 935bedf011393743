/*
 * Tests the table view. It covers which rows get cells and how cells are recycled during
 * scrolling, and how row heights, headers and footers add up to the content size. It also covers
 * selection by finger and by code, floating section headers, index titles, swipe to delete, row
 * updates, scrolling to a row, and recovery from data source mistakes. One Rows object is both
 * data source and delegate: it names rows "section-row", counts the cells it makes and dequeues,
 * records which rows it is asked for, and journals selections, commits and animation ends. The
 * fixture's 320×440 table starts with one section of 100 rows at the default 44, so ten rows fill
 * the screen and the largest offset is 4400 − 440 = 3960.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// Counts prepareForReuse calls, so tests can see whether the table prepared a cell before handing
// it out again.
class CountingCell : public TableViewCell {
  public:
    using TableViewCell::TableViewCell;
    void prepareForReuse() override {
        TableViewCell::prepareForReuse();
        ++reuses;
    }
    int reuses = 0;
};

std::string name(const IndexPath& ip) {
    return std::to_string(ip.section) + "-" + std::to_string(ip.row);
}

// Rows named "section-row" in cells of the identifier "Row", counting what it makes and reuses.
// One row may be a cell it keeps itself (identifier "MoreCell"), as a list's "more" row is.
class Rows : public TableViewDataSource, public TableViewDelegate {
  public:
    // Rows per section, with one entry per section; by default a single section of 100 rows.
    std::vector<int> counts{100};
    // Per-row heights; rows not in the map answer nullopt and take the table's row height.
    std::map<IndexPath, double> heights;
    std::map<int, std::string> headerTitles;
    std::map<int, std::shared_ptr<View>> headerViews;
    // Rows that refuse highlighting, and so cannot be selected by a tap.
    std::set<IndexPath> noHighlight;
    std::set<IndexPath> editable;
    std::map<IndexPath, std::string> deleteTitles;
    std::vector<std::string> indexTitles;
    // The single row served by the kept cell instead of a dequeued one.
    std::optional<IndexPath> keptRow;
    std::shared_ptr<CountingCell> kept;
    // Runs after the commit is journaled, so a test can change counts and delete the row itself.
    std::function<void(const IndexPath&)> onCommit;
    // When set, it replaces all cell making, the kept row included, and nothing is counted.
    std::function<std::shared_ptr<TableViewCell>(TableView&, const IndexPath&)> cellHook;

    std::vector<std::string> journal;
    std::vector<std::string> asked;  // rows asked for a cell
    int made = 0;
    int dequeued = 0;

    int numberOfSectionsInTableView(TableView&) override { return static_cast<int>(counts.size()); }
    int numberOfRowsInSection(TableView&, int section) override {
        return counts[static_cast<size_t>(section)];
    }
    // Serves a cell from the hook if one is set, otherwise the kept cell (made on first request),
    // otherwise a dequeued "Row" cell or a new one. Only the last two are counted and get the
    // row's name as text.
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& table, const IndexPath& ip) override {
        asked.push_back(name(ip));
        if (cellHook) return cellHook(table, ip);
        if (keptRow == ip) {
            if (!kept) kept = std::make_shared<CountingCell>(TableViewCellStyle::Default, "MoreCell");
            return kept;
        }
        auto cell = table.dequeueReusableCellWithIdentifier("Row");
        if (cell) {
            ++dequeued;
        } else {
            cell = std::make_shared<CountingCell>(TableViewCellStyle::Default, "Row");
            ++made;
        }
        cell->textLabel()->setText(name(ip));
        return cell;
    }
    std::optional<std::string> titleForHeaderInSection(TableView&, int section) override {
        auto it = headerTitles.find(section);
        return it == headerTitles.end() ? std::nullopt : std::optional(it->second);
    }
    std::vector<std::string> sectionIndexTitlesForTableView(TableView&) override { return indexTitles; }
    // Maps an index title to the section whose header title matches, falling back to section 0.
    int sectionForSectionIndexTitle(TableView&, const std::string& title, int) override {
        for (auto& [s, t] : headerTitles)
            if (t == title) return s;
        return 0;
    }
    bool canEditRowAtIndexPath(TableView&, const IndexPath& ip) override { return editable.count(ip) > 0; }
    void commitEditingStyle(TableView&, TableViewCellEditingStyle style, const IndexPath& ip) override {
        journal.push_back(std::string(style == TableViewCellEditingStyle::Delete ? "delete " : "? ") +
                          name(ip));
        if (onCommit) onCommit(ip);
    }

    std::optional<double> heightForRowAtIndexPath(TableView&, const IndexPath& ip) override {
        auto it = heights.find(ip);
        return it == heights.end() ? std::nullopt : std::optional(it->second);
    }
    std::shared_ptr<View> viewForHeaderInSection(TableView&, int section) override {
        auto it = headerViews.find(section);
        return it == headerViews.end() ? nullptr : it->second;
    }
    bool shouldHighlightRowAtIndexPath(TableView&, const IndexPath& ip) override {
        return !noHighlight.count(ip);
    }
    void didSelectRowAtIndexPath(TableView&, const IndexPath& ip) override {
        journal.push_back("select " + name(ip));
    }
    std::optional<std::string> titleForDeleteConfirmationButtonForRowAtIndexPath(
        TableView&, const IndexPath& ip) override {
        auto it = deleteTitles.find(ip);
        return it == deleteTitles.end() ? std::nullopt : std::optional(it->second);
    }
    // As the table's delegate, Rows also receives scroll view callbacks; the offset is logged as
    // an int, so −60 reads "-60".
    void scrollViewDidEndScrollingAnimation(ScrollView& s) override {
        journal.push_back("end animation " + std::to_string(static_cast<int>(s.contentOffset().y)));
    }

    std::vector<std::string> take() { return std::exchange(journal, {}); }
};

// Texts of the visible cells, in the order visibleCells returns them.
std::vector<std::string> texts(TableView& table) {
    std::vector<std::string> out;
    for (auto& cell : table.visibleCells()) out.push_back(cell->textLabel()->text());
    return out;
}

// Names rows from..to inclusive: range(0, 0, 9) gives ten names.
std::vector<std::string> range(int section, int from, int to) {
    std::vector<std::string> out;
    for (int r = from; r <= to; ++r) out.push_back(name({section, r}));
    return out;
}

using Lines = std::vector<std::string>;


class TableViewTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        rows = std::make_shared<Rows>();
        table = std::make_shared<TableView>(Rect{0, 0, 320, 440});
        table->setDataSource(rows);
        table->setDelegate(rows);
    }

    std::shared_ptr<Rows> rows;
    std::shared_ptr<TableView> table;
};

TEST_F(TableViewTest, OnlyVisibleRowsHaveCellsAndScrolledOffCellsAreReused) {
    // Rows 0–9 fill 0–440; 100 rows of 44 make 4400.
    EXPECT_EQ(texts(*table), range(0, 0, 9));
    EXPECT_EQ(table->contentSize(), (Size{320, 4400}));
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 10}), nullptr);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 50}), nullptr);
    EXPECT_EQ(rows->made, 10);

    // Half a row down: row 10 peeks in.
    table->setContentOffset({0, 22});
    EXPECT_EQ(texts(*table), range(0, 0, 10));
    EXPECT_EQ(rows->made, 11);

    // A screen down: the rows that left are reused for the ones that came.
    auto leaving = table->cellForRowAtIndexPath({0, 3});
    // At 462 the view covers 462–902, which is rows 10 (440–484) to 20 (880–924). Rows 0–9 left,
    // and their ten cells were dequeued for rows 11–20, which empties the queue.
    table->setContentOffset({0, 462});
    EXPECT_EQ(texts(*table), range(0, 10, 20));
    EXPECT_EQ(rows->made, 11);
    EXPECT_EQ(rows->dequeued, 10);
    EXPECT_EQ(table->queuedCellCount(), 0u);
    // The cell that held row 3 now shows another row, and its label was set for that row.
    auto reusedAt = table->indexPathForCell(leaving);
    ASSERT_TRUE(reusedAt.has_value());
    EXPECT_EQ(leaving->textLabel()->text(), name(*reusedAt));
    for (auto& ip : table->indexPathsForVisibleRows()) {
        auto cell = table->cellForRowAtIndexPath(ip);
        EXPECT_EQ(cell->frame(), table->rectForRowAtIndexPath(ip)) << name(ip);
        EXPECT_EQ(cell->superview(), table);
        EXPECT_EQ(table->indexPathForCell(cell), ip);
    }

    // End to end: never more cells than fit on screen plus one.
    for (double y = 462; y <= 3960; y += 17) table->setContentOffset({0, y});
    table->setContentOffset({0, 3960});
    EXPECT_EQ(texts(*table), range(0, 90, 99));
    // Eleven cells were made in all, the most that were ever visible at once.
    EXPECT_EQ(rows->made, 11);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), nullptr);
    int reuses = 0;
    for (auto& cell : table->visibleCells()) reuses += static_cast<CountingCell&>(*cell).reuses;
    EXPECT_GT(reuses, 0);
    // Cells out of the table are the queued ones; nothing else is left lying around.
    size_t inTable = 0;
    for (auto& v : table->subviews()) inTable += std::dynamic_pointer_cast<TableViewCell>(v) ? 1 : 0;
    EXPECT_EQ(inTable, table->visibleCells().size());
    // Every cell made is either a subview of the table or waiting in the queue.
    EXPECT_EQ(inTable + table->queuedCellCount(), 11u);
}

TEST_F(TableViewTest, HeightsHeadersAndTableViewsMakeTheContentSize) {
    rows->counts = {3, 2};
    rows->heights = {{{0, 1}, 100}, {{1, 0}, 0}, {{1, 1}, -5}};
    rows->headerTitles = {{1, "B"}};
    table->setRowHeight(50);
    table->setTableHeaderView(std::make_shared<View>(Rect{0, 0, 100, 30}));
    table->setTableFooterView(std::make_shared<View>(Rect{0, 0, 100, 20}));
    table->reloadData();

    // 30 table header, rows 50+100+50, a titled header of 22, rows 0 and -5 (as 0), 20 footer.
    EXPECT_EQ(table->contentSize(), (Size{320, 272}));
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}), (Rect{0, 30, 320, 50}));
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 1}), (Rect{0, 80, 320, 100}));
    // Section 0 has no title, so its header has zero height and sits at 30.
    EXPECT_EQ(table->rectForHeaderInSection(0), (Rect{0, 30, 320, 0}));
    EXPECT_EQ(table->rectForHeaderInSection(1), (Rect{0, 230, 320, 22}));
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 1}), (Rect{0, 252, 320, 0}));
    EXPECT_EQ(table->rectForRowAtIndexPath({2, 0}), Rect());
    EXPECT_EQ(table->tableHeaderView()->frame(), (Rect{0, 0, 320, 30}));
    // The footer follows the last row, which ends at 252 with no height.
    EXPECT_EQ(table->tableFooterView()->frame(), (Rect{0, 252, 320, 20}));
    EXPECT_EQ(table->indexPathForRowAtPoint({10, 100}), (IndexPath{0, 1}));
    EXPECT_EQ(table->indexPathForRowAtPoint({10, 240}), std::nullopt);  // the header
    // Rows without height never get a cell.
    EXPECT_EQ(texts(*table), (Lines{"0-0", "0-1", "0-2"}));

    // The grouped style gives every section a header and a footer.
    auto grouped = std::make_shared<TableView>(Rect{0, 0, 320, 440}, TableViewStyle::Grouped);
    rows->heights.clear();
    grouped->setDataSource(rows);
    // A new table has read nothing from its data source; asking for a row count makes it load.
    EXPECT_EQ(grouped->contentSize().height, 0);  // nothing read before first use
    EXPECT_EQ(grouped->numberOfRowsInSection(1), 2);
    // This table has no delegate, so rows take the default 44. Five rows at 44 plus a 10 header
    // and a 10 footer for each of the two sections gives 260.
    EXPECT_EQ(grouped->contentSize().height, 2 * (10 + 10) + 5 * 44);
}

TEST_F(TableViewTest, ACellTheDataSourceKeepsShowsAndHidesLikeTheOthers) {
    rows->counts = {31};
    rows->keptRow = IndexPath{0, 30};
    // 31 × 44 − 440 = 924 shows rows 21–30, the last screen.
    table->setContentOffset({0, 31 * 44 - 440});
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 30}), rows->kept);
    EXPECT_EQ(rows->kept->superview(), table);

    table->setContentOffset({0, 0});
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 30}), nullptr);
    // Scrolled off, the kept cell is queued under its own identifier, like any other cell.
    EXPECT_EQ(table->queuedCellCount("MoreCell"), 1u);

    // Handed out again by its owner: it leaves the queue, nothing dequeues it, nothing prepares it.
    table->setContentOffset({0, 31 * 44 - 440});
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 30}), rows->kept);
    EXPECT_EQ(table->queuedCellCount("MoreCell"), 0u);
    // Once its owner hands it out again, the kept cell is on screen and out of the queue, and it
    // was never prepared for reuse.
    EXPECT_EQ(table->dequeueReusableCellWithIdentifier("MoreCell"), nullptr);
    EXPECT_EQ(rows->kept->reuses, 0);
    table->reloadData();
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 30}), rows->kept);
    EXPECT_EQ(table->queuedCellCount("MoreCell"), 0u);
    // After the reload the kept cell is still the one shown and no copy is left queued; ten cells
    // cover rows 21–30.
    EXPECT_EQ(table->visibleCells().size(), 10u);
}

TEST_F(TableViewTest, AFingerSelectsOneRowAndTellsTheDelegateCodeTellsNobody) {
    // Finger taps keep one selection at a time, and each tap tells the delegate.
    EXPECT_TRUE(table->tapRowAtIndexPath({0, 2}));
    EXPECT_TRUE(table->tapRowAtIndexPath({0, 3}));
    EXPECT_EQ(rows->take(), (Lines{"select 0-2", "select 0-3"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 3}));
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 2})->isSelected());
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 3})->isSelected());

    rows->noHighlight = {{0, 4}};
    // Taps fail for a row that refuses highlighting, for a row with no cell, and while selection
    // is off; none of them reaches the delegate.
    EXPECT_FALSE(table->tapRowAtIndexPath({0, 4}));
    EXPECT_FALSE(table->tapRowAtIndexPath({0, 50}));  // not on screen
    table->setAllowsSelection(false);
    EXPECT_FALSE(table->tapRowAtIndexPath({0, 5}));
    table->setAllowsSelection(true);
    EXPECT_TRUE(rows->take().empty());
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 3}));

    // From code, scrolled to the middle; the row's new cell shows it and reused ones do not.
    table->selectRowAtIndexPath(IndexPath{0, 50}, false, TableViewScrollPosition::Middle);
    EXPECT_TRUE(rows->take().empty());
    // Middle centres row 50 (2200–2244, centre 2222) in the 440-high view: 2222 − 220 = 2002.
    EXPECT_EQ(table->contentOffset().y, 50 * 44 + 22 - 220);
    for (auto& ip : table->indexPathsForVisibleRows())
        EXPECT_EQ(table->cellForRowAtIndexPath(ip)->isSelected(), ip == (IndexPath{0, 50})) << name(ip);
    table->setContentOffset({0, 0});
    // Scrolling away and back makes new cells for the rows; row 50's new cell shows the selection
    // the table stored.
    table->setContentOffset({0, 2002});
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 50})->isSelected());

    table->deselectRowAtIndexPath({0, 50}, true);
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 50})->isSelected());
    table->selectRowAtIndexPath(IndexPath{0, 49}, false);
    // reloadData drops the selection.
    table->reloadData();
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
    // Rows run from 0 to 99, so row 100 selects nothing and the selection stays empty.
    table->selectRowAtIndexPath(IndexPath{0, 100}, false);  // no such row
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
}

TEST_F(TableViewTest, TouchesOnACellSelectItsRowButDragsAndButtonsDoNot) {
    auto window = std::make_shared<Window>();
    window->makeKeyAndVisible();
    // With the table at window y 64, content y is window y − 64 + offset.
    table->setFrame({0, 64, 320, 440});
    window->addSubview(table);
    auto button = std::make_shared<Button>(Rect{250, 5, 60, 30});
    int buttonTaps = 0;
    button->addAction([&](Control&) { ++buttonTaps; }, ControlEvents::TouchUpInside);
    // The button lies in row 1's content view at x 250–310, y 5–35 within the row.
    table->cellForRowAtIndexPath({0, 1})->contentView()->addSubview(button);

    // On the row's label: the touch bubbles up to the table.
    window->tap({100, 64 + 2 * 44 + 20});
    EXPECT_EQ(rows->take(), (Lines{"select 0-2"}));
    // Window (270, 128) is row 1 at y 20, inside the button, so the button takes the tap and no
    // row is selected.
    window->tap({270, 64 + 44 + 20});
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_TRUE(rows->take().empty());

    // The finger moves up 200 and scrolls the content down 200; the drag selects nothing.
    window->swipe({100, 400}, {100, 200});
    EXPECT_EQ(table->contentOffset(), (Point{0, 200}));
    EXPECT_TRUE(rows->take().empty());
    // Window y 74 is content y 10 + 200 = 210, inside row 4 (176–220).
    window->tap({100, 64 + 10});  // row at content y 210
    EXPECT_EQ(rows->take(), (Lines{"select 0-4"}));
}

TEST_F(TableViewTest, SectionHeadersComeFromTitlesOrViewsAndFloatInThePlainStyle) {
    // Each section is a 22 header plus ten rows of 44, which is 462, so section 1 starts at 462
    // and section 2 at 924.
    rows->counts = {10, 10, 10};
    rows->headerTitles = {{0, "A"}, {1, "B"}, {2, "C"}};
    auto custom = std::make_shared<View>();
    rows->headerViews = {{2, custom}};
    table->reloadData();

    auto header0 = table->headerViewForSection(0);
    ASSERT_NE(header0, nullptr);
    ASSERT_FALSE(header0->subviews().empty());
    // A title header holds its text in a label, its first subview.
    auto label = std::dynamic_pointer_cast<Label>(header0->subviews().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "A");
    EXPECT_EQ(header0->frame(), (Rect{0, 0, 320, 22}));
    EXPECT_EQ(table->headerViewForSection(1), nullptr);  // at 462, below the screen

    struct Case {
        double offset;
        double header0Y;  // -1: not on screen
        double header1Y;
    };
    // Section 0 ends at 462: its header sticks to the top, then the end pushes it away.
    const Case cases[] = {{100, 100, 462}, {440, 440, 462}, {450, 440, 462}, {470, -1, 470}, {480, -1, 480}};
    // At 450 header 0 would float to 450, but it may not pass its section's end at 462, so it
    // stops at 462 − 22 = 440. Past 462 section 0 is gone and header 1 floats at the top.
    for (const auto& c : cases) {
        table->setContentOffset({0, c.offset});
        auto h0 = table->headerViewForSection(0), h1 = table->headerViewForSection(1);
        EXPECT_EQ(h0 ? h0->frame().origin.y : -1, c.header0Y) << c.offset;
        EXPECT_EQ(h1 ? h1->frame().origin.y : -1, c.header1Y) << c.offset;
    }
    // Headers sit above the rows.
    auto& subviews = table->subviews();
    // Later subviews draw over earlier ones, so the header must come after the row cell.
    auto headerAt = std::find(subviews.begin(), subviews.end(), table->headerViewForSection(1));
    auto cellAt = std::find(subviews.begin(), subviews.end(), table->cellForRowAtIndexPath({1, 0}));
    EXPECT_GT(headerAt, cellAt);

    // At 968 section 2 (924–1386) is showing, and its custom view floats at the top with the full
    // width and 22 height.
    table->setContentOffset({0, 2 * 484});
    EXPECT_EQ(table->headerViewForSection(2), custom);
    EXPECT_EQ(custom->frame(), (Rect{0, 968, 320, 22}));
    EXPECT_EQ(table->headerViewForSection(0), nullptr);
    // A header that scrolls off is removed from the table.
    EXPECT_EQ(header0->superview(), nullptr);
}

TEST_F(TableViewTest, SectionIndexTitlesJumpToTheirSection) {
    rows->counts = {10, 10, 10};
    rows->headerTitles = {{0, "A"}, {1, "B"}, {2, "C"}};
    rows->indexTitles = {"A", "B", "C"};
    table->reloadData();
    EXPECT_EQ(table->sectionIndexTitles(), rows->indexTitles);
    // Each jump brings the section's header to the top: section 1 at 462, section 2 at 924. There
    // is no title at index 3, so that tap returns false.
    EXPECT_TRUE(table->tapSectionIndexTitle(1));
    EXPECT_EQ(table->contentOffset().y, 462);
    EXPECT_TRUE(table->tapSectionIndexTitle(2));
    EXPECT_EQ(table->contentOffset().y, 924);
    EXPECT_FALSE(table->tapSectionIndexTitle(3));
}

TEST_F(TableViewTest, SwipeToDeleteShowsTheButtonAndItsTapCommitsTheDelete) {
    rows->editable = {{0, 1}, {0, 2}, {0, 3}};
    // Row 3 gets its own button title; the other editable rows use kDeleteConfirmationTitle.
    rows->deleteTitles = {{{0, 3}, "移除"}};
    // Lowers the count before deleting, so the table's count after the delete matches the data
    // source's.
    rows->onCommit = [&](const IndexPath& ip) {
        rows->counts[0] -= 1;
        table->deleteRowsAtIndexPaths({ip});
    };
    // Row 0 is not editable, so no button appears.
    EXPECT_FALSE(table->swipeToDeleteRowAtIndexPath({0, 0}));
    EXPECT_EQ(table->deleteConfirmationButton(), nullptr);

    EXPECT_TRUE(table->swipeToDeleteRowAtIndexPath({0, 3}));
    EXPECT_EQ(table->deleteConfirmationButton()->currentTitle(), "移除");
    // A tap elsewhere only takes the button away.
    EXPECT_FALSE(table->tapRowAtIndexPath({0, 5}));
    EXPECT_EQ(table->deleteConfirmationButton(), nullptr);
    EXPECT_TRUE(rows->take().empty());

    table->selectRowAtIndexPath(IndexPath{0, 4}, false);
    auto row2 = table->cellForRowAtIndexPath({0, 2});
    auto row4 = table->cellForRowAtIndexPath({0, 4});
    ASSERT_TRUE(table->swipeToDeleteRowAtIndexPath({0, 1}));
    auto button = table->deleteConfirmationButton();
    EXPECT_EQ(button->currentTitle(), TableView::kDeleteConfirmationTitle);
    EXPECT_EQ(button->superview(), table->cellForRowAtIndexPath({0, 1}));
    EXPECT_EQ(table->deleteConfirmationIndexPath(), (IndexPath{0, 1}));
    // Sending TouchUpInside runs the button's actions, which commit the delete through the data
    // source.
    button->sendActionsForControlEvents(ControlEvents::TouchUpInside);

    EXPECT_EQ(rows->take(), (Lines{"delete 0-1"}));
    EXPECT_EQ(button->superview(), nullptr);
    EXPECT_EQ(table->numberOfRowsInSection(0), 99);
    // The rows below keep their cells and move up; the selection follows its row.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1}), row2);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 3}), row4);
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 3}));
    EXPECT_EQ(row4->frame().origin.y, 3 * 44);
    EXPECT_EQ(table->contentSize().height, 99 * 44);

    // A finger scrolling the table takes the button away too.
    table->swipeToDeleteRowAtIndexPath({0, 2});
    table->dragTo({0, 30});
    EXPECT_EQ(table->deleteConfirmationButton(), nullptr);
}

TEST_F(TableViewTest, RowUpdatesKeepTheOtherCellsAndMendCountsThatDoNotAddUp) {
    auto first = table->cellForRowAtIndexPath({0, 0});
    table->selectRowAtIndexPath(IndexPath{0, 0}, false);
    rows->asked.clear();
    rows->counts[0] = 101;
    // The new row 0 pushes old row 9 to row 10 at 440, off screen, so only 0-0 is asked for. The
    // other cells move down with their rows, and the selection follows to row 1.
    table->insertRowsAtIndexPaths({{0, 0}});
    EXPECT_EQ(rows->asked, (Lines{"0-0"}));  // the row that came; row 10 went off screen
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1}), first);
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 1}));

    rows->asked.clear();
    // Row 60 has no cell, so only row 5 is asked for.
    table->reloadRowsAtIndexPaths({{0, 5}, {0, 60}});
    EXPECT_EQ(rows->asked, (Lines{"0-5"}));

    // Counts that do not match what was deleted: everything is read again.
    Log::Capture log;
    rows->asked.clear();
    // The count stays at 101 where 100 was expected, so the table logs this and reloads
    // everything, asking again for rows 0–9.
    table->deleteRowsAtIndexPaths({{0, 0}});
    EXPECT_TRUE(log.contains("do not match"));
    EXPECT_EQ(rows->asked, range(0, 0, 9));
    // Row 500 is out of range: logged and ignored, and the count stays at the data source's 101.
    table->deleteRowsAtIndexPaths({{0, 500}});
    EXPECT_TRUE(log.contains("cannot be deleted"));
    EXPECT_EQ(table->numberOfRowsInSection(0), 101);
}

TEST_F(TableViewTest, ScrollToRowPositionsStayWithinTheContent) {
    struct Case {
        IndexPath row;
        TableViewScrollPosition position;
        double start;
        double expected;
    };
    using P = TableViewScrollPosition;
    // Row 50 spans 2200–2244 in a 440-high view: Top 2200, Middle 2222 − 220 = 2002, Bottom 2244 −
    // 440 = 1804. None leaves a visible row alone and otherwise moves the least. Row 99 at Top
    // would be 4356 and is held to 3960; row 0 at Bottom would be −396 and is held to 0.
    const Case cases[] = {
        {{0, 50}, P::Top, 0, 2200},     {{0, 50}, P::Middle, 0, 2002},
        {{0, 50}, P::Bottom, 0, 1804},  {{0, 5}, P::None, 100, 100},  // already in sight
        {{0, 50}, P::None, 0, 1804},                                  // below: comes up to the bottom
        {{0, 50}, P::None, 3000, 2200},                               // above: comes down to the top
        {{0, 99}, P::Top, 0, 3960},     {{0, 0}, P::Bottom, 500, 0},
    };
    for (const auto& c : cases) {
        table->setContentOffset({0, c.start});
        table->scrollToRowAtIndexPath(c.row, c.position, false);
        EXPECT_EQ(table->contentOffset().y, c.expected) << name(c.row) << " " << static_cast<int>(c.position);
    }
    // A top inset of 60 lets the offset go to −60, and the animated scroll reports its end to the
    // delegate after kAnimationDuration.
    table->setContentInset({60, 0, 0, 0});
    table->setContentOffset({0, 500});
    table->scrollToRowAtIndexPath({0, 0}, P::Top, true);
    EXPECT_EQ(table->contentOffset().y, -60);
    advance(ScrollView::kAnimationDuration);
    EXPECT_EQ(rows->take(), (Lines{"end animation -60"}));
}

TEST_F(TableViewTest, DataSourceMistakesDoNotBringTheTableDown) {
    Log::Capture log;
    rows->cellHook = [](TableView&, const IndexPath& ip) -> std::shared_ptr<TableViewCell> {
        if (ip.row == 1) return nullptr;
        return std::make_shared<TableViewCell>(TableViewCellStyle::Default, "Row");
    };
    table->reloadData();
    // The row with no cell is logged, and a cell still takes row 1, so all ten rows show.
    EXPECT_TRUE(log.contains("no cell for row 1 of section 0"));
    ASSERT_NE(table->cellForRowAtIndexPath({0, 1}), nullptr);
    EXPECT_EQ(table->visibleCells().size(), 10u);

    // Reloading from inside the reload is bounded.
    int calls = 0;
    rows->cellHook = [&](TableView& t, const IndexPath&) {
        ++calls;
        // Each cell request reloads again; the table logs this and stops, keeping the calls to 30
        // or fewer.
        t.reloadData();
        return std::make_shared<TableViewCell>();
    };
    table->reloadData();
    EXPECT_TRUE(log.contains("reload while reloading"));
    EXPECT_LE(calls, 30);

    // A delegate that has gone away is simply not asked.
    rows->cellHook = nullptr;
    auto gone = std::make_shared<Rows>();
    table->setDelegate(gone);
    // Releasing the only owning pointer leaves the table without a live delegate: taps still
    // select, and a drag still runs.
    gone.reset();
    table->reloadData();
    EXPECT_TRUE(table->tapRowAtIndexPath({0, 3}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 3}));
    table->dragTo({0, 100});
}

}  // namespace
