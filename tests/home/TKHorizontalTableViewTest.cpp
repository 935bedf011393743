/*
 * Checks the horizontal table's layout against a stub that serves cells and widths. A parent loads
 * the table, and the tests then move the content offset, reload, change widths, header, footer and
 * frame, and read back visible cells, frames, content size and the reuse pool. The expected cell
 * tags are 1000 plus the row index. Tags are sorted, so no check depends on the order visibleCells
 * returns. Cells records every index asked for and counts dequeues, so reuse and re-asking can be
 * traced pass by pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "home/TKHorizontalTableView.h"
#include "home/TKHorizontalTableViewCell.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// Serves `count` cells, reusing what the table offers, and answers the widths it is given.
class Cells : public TKHorizontalTableViewDataSource, public TKHorizontalTableViewDelegate {
  public:
    size_t numberOfRowsInTableView(TKHorizontalTableView&) override { return count; }
    // Records each index asked for and counts how often the table hands back a pooled cell. A
    // fresh cell is made only when the pool returns nothing.
    std::shared_ptr<View> cellAtIndex(TKHorizontalTableView& table, size_t index) override {
        asked.push_back(index);
        auto cell = table.dequeueReusableCell();
        if (cell) {
            ++reused;
        } else {
            cell = std::make_shared<TKHorizontalTableViewCell>();
        }
        return cell;
    }
    std::optional<double> widthForCellAtIndex(TKHorizontalTableView&, size_t index) override {
        auto found = cellWidths.find(index);
        // Rows missing from the map answer 100. A row mapped to nullopt answers nullopt, which the
        // width test expects to become 320.
        return found == cellWidths.end() ? std::optional<double>(100) : found->second;
    }
    std::optional<double> widthForHeaderInTableView(TKHorizontalTableView&) override { return header; }
    std::optional<double> widthForFooterInTableView(TKHorizontalTableView&) override { return footer; }

    size_t count = 0;
    std::map<size_t, std::optional<double>> cellWidths;
    std::optional<double> header;
    std::optional<double> footer;
    std::vector<size_t> asked;
    int reused = 0;
};

// Only a data source: no width questions are answered.
class CountOnly : public TKHorizontalTableViewDataSource {
  public:
    size_t numberOfRowsInTableView(TKHorizontalTableView&) override { return 3; }
    std::shared_ptr<View> cellAtIndex(TKHorizontalTableView&, size_t) override { return std::make_shared<View>(); }
};

class TKHorizontalTableViewTest : public QuorviTest {
  protected:
    // A 250 x 80 table in a parent, which loads it.
    std::shared_ptr<TKHorizontalTableView> table(const std::shared_ptr<Cells>& cells) {
        auto t = std::make_shared<TKHorizontalTableView>(Rect{0, 0, 250, 80});
        t->setDataSource(cells);
        t->setDelegate(cells);
        parent->addSubview(t);
        // This first layout pass is what asks the data source, so the helper returns a table that
        // already shows its cells.
        t->layoutIfNeeded();
        return t;
    }

    static std::vector<int> shownTags(const TKHorizontalTableView& t) {
        std::vector<int> tags;
        for (const auto& cell : t.visibleCells()) tags.push_back(cell->tag());
        // Sorted so that each expectation is independent of the order in which the table lists its
        // visible cells.
        std::sort(tags.begin(), tags.end());
        return tags;
    }

    std::shared_ptr<View> parent = std::make_shared<View>(Rect{0, 0, 320, 480});
};

TEST_F(TKHorizontalTableViewTest, OnlyCellsOverlappingTheVisibleRowExistAndLeavingOnesAreReused) {
    auto cells = std::make_shared<Cells>();
    cells->count = 10;
    auto t = table(cells);
    // The table is 250 points wide and every row is 100 wide. Rows 0 and 1 fill 0..200 and row 2
    // spans 200..300, so three cells exist and row 3, starting at 300, does not.
    EXPECT_EQ(shownTags(*t), (std::vector<int>{1000, 1001, 1002})) << "the third only partly in view";
    EXPECT_EQ(t->cellForIndex(2)->frame(), (Rect{200, 0, 100, 80}));
    EXPECT_FALSE(t->cellForIndex(3));
    EXPECT_EQ(t->contentSize(), (Size{1000, 80}));
    EXPECT_EQ(t->containerView()->frame(), (Rect{0, 0, 1000, 80}));

    // The visible run becomes 150..400. Row 0 (0..100) leaves and goes to the pool, then row 3
    // (300..400) enters and dequeues it, which leaves the pool empty.
    t->setContentOffset(Point{150, 0});
    t->layoutIfNeeded();
    EXPECT_EQ(shownTags(*t), (std::vector<int>{1001, 1002, 1003}));
    EXPECT_EQ(cells->reused, 1) << "cell 0 came back as cell 3";
    EXPECT_EQ(t->reusableCellCount(), 0u);

    // Back at 0, row 3 leaves and row 0 is asked for again. Rows 1 and 2 stay shown throughout,
    // which gives the asked order 0, 1, 2, 3, 0.
    t->setContentOffset(Point{0, 0});
    t->layoutIfNeeded();
    EXPECT_EQ(shownTags(*t), (std::vector<int>{1000, 1001, 1002}));
    EXPECT_EQ(cells->asked, (std::vector<size_t>{0, 1, 2, 3, 0})) << "cells already shown are not asked again";
}

TEST_F(TKHorizontalTableViewTest, AReloadPoolsEveryCellUntilTheNextLayoutPass) {
    auto cells = std::make_shared<Cells>();
    cells->count = 4;
    auto t = table(cells);
    cells->count = 2;
    // The reload pools all three shown cells at once and counts the rows anew, but places nothing
    // until the next layout. That pass takes two pooled cells back for rows 0 and 1 and leaves
    // one.
    t->reloadData();
    EXPECT_TRUE(t->visibleCells().empty());
    EXPECT_EQ(t->reusableCellCount(), 3u);
    EXPECT_EQ(t->numberOfCells(), 2u);
    t->layoutIfNeeded();
    EXPECT_EQ(shownTags(*t), (std::vector<int>{1000, 1001}));
    EXPECT_EQ(t->reusableCellCount(), 1u);
    auto spare = t->dequeueReusableCell();
    EXPECT_TRUE(spare);
    EXPECT_FALSE(t->dequeueReusableCell()) << "the pool is empty";
}

TEST_F(TKHorizontalTableViewTest, WidthsAreWholePointsNeverNegativeAndDefaultTo320) {
    auto cells = std::make_shared<Cells>();
    cells->count = 3;
    // 100.7 drops to 100, -5 is held at 0 and nullopt becomes 320. Row 1 then spans 100..100 and
    // row 2 starts at 100, so only rows 0 and 2 meet the 250-point view.
    cells->cellWidths = {{0, 100.7}, {1, -5}, {2, std::nullopt}};
    auto t = table(cells);
    EXPECT_EQ(t->widths(), (std::vector<double>{100, 0, 320}));
    EXPECT_EQ(shownTags(*t), (std::vector<int>{1000, 1002})) << "a cell without width never shows";

    // With a data source but no delegate, every width falls back to 320, so three rows give 960.
    auto plain = std::make_shared<TKHorizontalTableView>(Rect{0, 0, 250, 80});
    auto source = std::make_shared<CountOnly>();
    plain->setDataSource(source);
    parent->addSubview(plain);
    plain->layoutIfNeeded();
    EXPECT_EQ(plain->widths(), (std::vector<double>{320, 320, 320}));
    EXPECT_EQ(plain->contentSize(), (Size{960, 80}));

    auto empty = std::make_shared<TKHorizontalTableView>(Rect{0, 0, 250, 80});
    parent->addSubview(empty);
    empty->layoutIfNeeded();
    EXPECT_EQ(empty->numberOfCells(), 0u) << "no data source, no cells";
}

TEST_F(TKHorizontalTableViewTest, HeaderAndFooterFrameTheCells) {
    auto cells = std::make_shared<Cells>();
    cells->count = 0;
    cells->header = 30;
    cells->footer = 40;
    auto t = table(cells);
    auto header = std::make_shared<View>();
    auto footer = std::make_shared<View>();
    t->setHeaderView(header);
    t->setFooterView(footer);
    // The header and footer views are set after the first load, so the table is marked for layout
    // before the next pass places them.
    t->setNeedsLayout();
    t->layoutIfNeeded();
    // With no rows the container is empty, and the content is 30 + 0 + 40 = 70. Later, with two
    // 100-wide rows, the footer moves to 30 + 200 = 230 and the content becomes 270.
    EXPECT_EQ(t->containerView()->frame(), (Rect{0, 0, 0, 80}));
    EXPECT_EQ(t->contentSize(), (Size{70, 80}));
    EXPECT_EQ(header->frame(), (Rect{0, 0, 30, 80}));
    EXPECT_EQ(footer->frame(), (Rect{30, 0, 40, 80}));

    cells->count = 2;
    t->reloadData();
    t->layoutIfNeeded();
    EXPECT_EQ(footer->frame(), (Rect{230, 0, 40, 80}));
    EXPECT_EQ(t->contentSize(), (Size{270, 80}));
    EXPECT_EQ(t->headerView(), header);
}

TEST_F(TKHorizontalTableViewTest, AHeightChangeLeavesShownCellsUntilTheyLeaveOrReload) {
    auto cells = std::make_shared<Cells>();
    cells->count = 5;
    auto t = table(cells);
    // Growing the frame to 120 and laying out keeps row 0 at its loaded height of 80. Only
    // reloadData rebuilds the row at 120.
    t->setFrame(Rect{0, 0, 250, 120});
    t->layoutIfNeeded();
    EXPECT_EQ(t->cellForIndex(0)->frame().height(), 80);
    t->reloadData();
    t->layoutIfNeeded();
    EXPECT_EQ(t->cellForIndex(0)->frame().height(), 120);
}

}  // namespace
