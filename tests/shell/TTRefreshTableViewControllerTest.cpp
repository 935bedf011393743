/*
 * Tests the paged, pull-to-refresh list controller through a subclass whose loader only records
 * the page numbers it is asked for. The test acts as the server by calling deliver or fail, and
 * each of these ends the load with doneLoadingData. The fixture pins the virtual wall clock before
 * the screen exists, so the header's last-updated text is fixed. It shows the list inside a
 * navigation controller in a key window and restores the clock in TearDown. Taps go through
 * UiDriver and drags go through the table. Virtual time is then advanced so deceleration and the
 * header's close finish before the next step.
 */
#include "platform/kits/RefreshHeaderView.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TransitionCoordinator.h"
#include "platform/ui/Window.h"
#include "service/WallClock.h"
#include "shell/MoreButton.h"
#include "shell/TTRefreshTableViewController.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// The row model; rowAtIndex<Row> reads stored rows back as this type.
struct Row {
    std::string name;
};

// A list whose loader only records the page asked for; the test answers with deliver or fail,
// as a list's request blocks would.
class PagedListScreen : public TTRefreshTableViewController {
    PLATFORM_CLASS(PagedListScreen)

  public:
    // One page gives rows 0 to 2, so with more pages the load-more row sits at row 3 and the
    // section has 4 rows.
    static constexpr int kRowsPerPage = 3;

    // Changes no rows, so the controller stays loading until deliver or fail calls
    // doneLoadingData.
    void loadDataForPage(int32_t page) override { requested.push_back(page); }

    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& table,
                                                         const IndexPath& indexPath) override {
        // The index just past the data is the load-more row: with three rows, row 3 returns
        // moreCell() rather than a dequeued cell.
        if (indexPath.row == static_cast<int>(dataArray().size())) return moreCell();
        // Row cells share the "RowCell" identifier, which rowTexts filters on to leave out the
        // load-more row.
        auto cell = table.dequeueReusableCellWithIdentifier("RowCell");
        if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "RowCell");
        cell->textLabel()->setText(rowAtIndex<Row>(indexPath.row)->name);
        return cell;
    }

    // An accepted page: page 1 replaces the rows, later pages append.
    void deliver(int32_t page, bool more, int rows = kRowsPerPage) {
        // Each row is named from its page and position, so the tests can tell which page a visible
        // row came from.
        std::vector<std::shared_ptr<Row>> list;
        for (int i = 0; i < rows; ++i)
            list.push_back(
                std::make_shared<Row>(Row{"第" + std::to_string(page) + "页-" + std::to_string(i)}));
        // Page 1 replaces rows, so a pull-to-refresh answer brings the list back to one page of
        // three.
        if (page == 1) {
            setRows(list);
        } else {
            appendRows(list);
        }
        // State is set before doneLoadingData ends the load; after deliver(3, false) the table
        // shows 9 rows with no load-more row.
        _hasMore = more;
        _pageIndex = page;
        doneLoadingData();
    }
    // Leaves page index and hasMore as they were, so the next load-more asks for the same page
    // again.
    void fail() { doneLoadingData(); }

    // Every page passed to loadDataForPage, in call order; tests clear it between cases.
    std::vector<int32_t> requested;
};

// A 320x504 root with a full-size table bound to the "tableView" outlet; the refresh header later
// sits above it at y -504, the same height.
PLATFORM_LAYOUT(PagedListScreen, "PagedListScreen", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 504}));
    auto table = std::make_shared<TableView>(Rect{0, 0, 320, 504});
    root->addSubview(table);
    b.outlet("tableView", table);
}

class TTRefreshTableViewControllerTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        // Kept so TearDown can put back whatever epoch was in force before this test.
        savedEpoch = WallClock::virtualEpoch();
        WallClock::setVirtualEpoch(1772325000);  // 2026-03-01 08:30 in Shanghai
        list = std::make_shared<PagedListScreen>();
        auto root = std::make_shared<NavigationController>(list);
        window = std::make_shared<Window>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        // Lets the view load and appear, so the table and header exist before any test step.
        pump();
    }
    void TearDown() override {
        WallClock::setVirtualEpoch(savedEpoch);
        QuorviTest::TearDown();
    }

    TableView& table() { return *list->tableView(); }
    // Only visible cells with the row identifier count, so the load-more cell never appears in the
    // texts.
    std::vector<std::string> rowTexts() {
        std::vector<std::string> texts;
        for (const auto& cell : table().visibleCells()) {
            if (cell->reuseIdentifier() == "RowCell") texts.push_back(cell->textLabel()->text());
        }
        return texts;
    }
    std::shared_ptr<RefreshHeaderView> header() { return list->refreshHeaderView(); }

    double savedEpoch = 0;
    std::shared_ptr<PagedListScreen> list;
    std::shared_ptr<Window> window;
    UiDriver driver;
};

// The load-more row exists only while hasMore is set: 3 rows without it, 4 with it.
TEST_F(TTRefreshTableViewControllerTest, TheLoadMoreRowFollowsHasMore) {
    EXPECT_EQ(table().numberOfRowsInSection(0), 0);
    list->deliver(1, false);
    EXPECT_EQ(table().numberOfRowsInSection(0), 3);
    EXPECT_FALSE(driver.exists(By::text(MoreButton::kTitle)));

    list->deliver(1, true);
    EXPECT_EQ(table().numberOfRowsInSection(0), 4);
    auto more = table().cellForRowAtIndexPath({0, 3});
    ASSERT_TRUE(more);
    EXPECT_EQ(more, list->moreCell());
    EXPECT_EQ(more->reuseIdentifier(), "MoreCell");
    auto button = driver.find<MoreButton>(By::text("加载更多"));
    EXPECT_EQ(button, list->moreButton());
    // The button is 100 wide and centred in the 320-wide cell: (320 - 100) / 2 = 110.
    EXPECT_EQ(button->frame(), (Rect{110, 0, 100, 34}));
    EXPECT_EQ(button->superview(), more->contentView());

    // The row stays the same cell across reloads, never one from the reuse queue.
    list->deliver(2, true);
    // Two pages of three plus the load-more row: 3 + 3 + 1 = 7.
    EXPECT_EQ(table().numberOfRowsInSection(0), 7);
    table().scrollToRowAtIndexPath({0, 6}, TableViewScrollPosition::Bottom, false);
    EXPECT_EQ(table().cellForRowAtIndexPath({0, 6}), more);
}

// After pages 1 and 2, a tap asks for page 3. The button then stays disabled with a spinning
// indicator until the answer arrives.
TEST_F(TTRefreshTableViewControllerTest, TheMoreButtonAsksForTheNextPageAndRestsWhenItEnds) {
    list->deliver(1, true);
    list->deliver(2, true);
    driver.tap(By::text("加载更多"));
    EXPECT_EQ(list->requested, std::vector<int32_t>{3});
    EXPECT_TRUE(list->isLoading());
    auto button = list->moreButton();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->currentTitle(), "正在加载.....");
    ASSERT_TRUE(button->indicator());
    EXPECT_TRUE(button->indicator()->isAnimating());
    EXPECT_FALSE(button->indicator()->isHidden());
    // The indicator is three quarters of the 34-point button height: 25.5.
    EXPECT_EQ(button->indicator()->frame().size.width, 34 * 0.75);
    EXPECT_THROW(driver.tap(By::text("正在加载.....")), UiDriverError);  // refuses taps meanwhile

    list->deliver(3, false);
    EXPECT_FALSE(list->isLoading());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->currentTitle(), "加载更多");
    EXPECT_TRUE(button->indicator()->isHidden());
    EXPECT_EQ(list->pageIndex(), 3);
    // Three pages of three rows and hasMore false: 9 rows and no load-more row.
    EXPECT_EQ(table().numberOfRowsInSection(0), 9);  // no more row now

    list->loadMore();  // nothing more to load
    EXPECT_EQ(list->requested, std::vector<int32_t>{3});
}

// A failed load keeps page index 1 and hasMore, so both taps ask for page 2.
TEST_F(TTRefreshTableViewControllerTest, AFailedLoadKeepsRowsAndAsksForTheSamePageAgain) {
    list->deliver(1, true);
    driver.tap(By::text("加载更多"));
    list->fail();
    EXPECT_EQ(list->pageIndex(), 1);
    EXPECT_TRUE(list->hasMore());
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"第1页-0", "第1页-1", "第1页-2"}));
    EXPECT_EQ(list->moreButton()->currentTitle(), "加载更多");
    driver.tap(By::text("加载更多"));
    EXPECT_EQ(list->requested, (std::vector<int32_t>{2, 2}));
}

// The drag must end at least 65 points past the content's end, and only when no load is running
// and more pages remain.
TEST_F(TTRefreshTableViewControllerTest, DraggingPastTheEndLoadsFrom65Points) {
    struct Case {
        const char* name;
        int pages;       // of 3 rows; 6 pages overflow the table
        double pastEnd;  // how far the drag ends past the end of the content
        bool loading;    // a load under way
        bool hasMore;
        bool loads;
    };
    const Case cases[] = {
        {"short list, 64", 1, 64, false, true, false}, {"short list, 65", 1, 65, false, true, true},
        {"long list, 64", 6, 64, false, true, false},  {"long list, 65", 6, 65, false, true, true},
        {"long list, 100", 6, 100, false, true, true}, {"while loading", 6, 80, true, true, false},
        {"no more pages", 6, 80, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Delivering page 1 first replaces the previous case's rows, because the same list is
        // reused across cases.
        for (int p = 1; p <= c.pages; ++p) list->deliver(p, c.hasMore);
        // Resets the scroll position left by the previous case's drag.
        table().setContentOffset({0, 0});
        // Starts a load that is still running when the drag ends; requests made by it are cleared
        // on the next line.
        if (c.loading) list->reloadTableViewDataSource();
        list->requested.clear();

        // For a short list (3 rows, shorter than the 504-point table) this gives 0, so the drag
        // ends at 64 or 65. For six pages it is the overflow height.
        double end =
            std::max(table().contentSize().height, table().frame().height()) - table().bounds().height();
        table().dragTo({0, end + c.pastEnd});
        EXPECT_EQ(list->requested, c.loads ? std::vector<int32_t>{c.pages + 1} : std::vector<int32_t>{});
        // A drag past the bottom never moves the pull-to-refresh header out of its normal state.
        EXPECT_EQ(header()->state(), RefreshState::Normal);
        advance(ScrollView::kDecelerationDuration);
        // Ends any load the case started, so the next case begins idle.
        if (list->isLoading()) list->fail();
    }
}

// Tests the static rule on a bare scroll view whose frame is 400 high. With content 1000 the end
// is at 600, so 665 is 65 past. With content 100 the end is at 0, so 65 is needed. Pulling down to
// -80 never counts.
TEST(TTRefreshDragRule, AListBesideTheBaseAsksForMoreFrom65PointsPastItsEnd) {
    struct Case {
        const char* name;
        double content;  // the list's content height; its frame is 400 high
        double offset;   // where the drag ends
        bool more;
    };
    const Case cases[] = {
        {"long list, 64 past", 1000, 664, false}, {"long list, 65 past", 1000, 665, true},
        {"long list, 90 past", 1000, 690, true},  {"long list, above the end", 1000, 300, false},
        {"short list, 64 past", 100, 64, false},  {"short list, 65 past", 100, 65, true},
        {"short list, pulled down", 100, -80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = std::make_shared<ScrollView>(Rect{0, 20, 320, 400});
        list->setContentSize({320, c.content});
        list->setContentOffset({0, c.offset});
        EXPECT_EQ(TTRefreshTableViewController::dragEndsPastMore(*list), c.more);
    }
}

TEST_F(TTRefreshTableViewControllerTest, PullToRefreshAsksForPageOneAndShowsTheUpdateTime) {
    // The header sits just above the content, exactly one table height tall.
    EXPECT_EQ(header()->frame(), (Rect{0, -504, 320, 504}));
    EXPECT_EQ(header()->superview(), list->tableView());
    EXPECT_EQ(header()->lastUpdatedLabel()->text(), "最后更新于2026-03-01 08:30");

    list->deliver(1, true);
    list->deliver(2, true);
    // 64 points of pull is one short of the threshold, so nothing is asked.
    table().dragTo({0, -64});
    EXPECT_TRUE(list->requested.empty());
    advance(ScrollView::kDecelerationDuration);

    // At 65 points the header starts a refresh of page 1 and insets the table so the header stays
    // visible while loading.
    table().dragTo({0, -65});
    EXPECT_EQ(list->requested, std::vector<int32_t>{1});
    EXPECT_EQ(header()->state(), RefreshState::Loading);
    EXPECT_EQ(header()->statusLabel()->text(), "正在加载...");
    EXPECT_EQ(table().contentInset().top, RefreshHeaderView::kLoadingInset);

    table().dragTo({0, -90});  // a second pull while loading starts nothing
    EXPECT_EQ(list->requested, std::vector<int32_t>{1});

    // 125 seconds of virtual time pass before the answer. The label is restamped when the load
    // ends, so its minute moves on by two.
    advance(125);
    list->deliver(1, true);
    advance(RefreshHeaderView::kCloseDuration);
    EXPECT_EQ(header()->state(), RefreshState::Normal);
    EXPECT_EQ(header()->statusLabel()->text(), "下拉开始刷新");
    EXPECT_EQ(header()->lastUpdatedLabel()->text(), "最后更新于2026-03-01 08:32");
    EXPECT_EQ(table().contentInset().top, 0);
    EXPECT_EQ(list->pageIndex(), 1);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"第1页-0", "第1页-1", "第1页-2"}));
}

// rowAtIndex yields nothing for a stored row read as another type, or for an index past the end (3
// of 3 rows) or below 0.
TEST_F(TTRefreshTableViewControllerTest, RowsOfAnotherTypeReadAsNone) {
    list->deliver(1, false);
    EXPECT_TRUE(list->rowAtIndex<Row>(0));
    EXPECT_FALSE(list->rowAtIndex<std::string>(0));
    EXPECT_FALSE(list->rowAtIndex<Row>(3));
    EXPECT_FALSE(list->rowAtIndex<Row>(-1));
}

}  // namespace
