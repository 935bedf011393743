/*
 * Tests the share sheet. ShareScreen is its delegate: it builds one cell per index asked for and
 * records taps. Each test shows the sheet over a detail controller in a 320 by 568 window, then
 * checks layout, page dots and what taps report. The sheet pads its title with line breaks to make
 * room for rows 105 points tall, three targets to a row. In every case tried here, once shown it
 * lays out four targets whatever count it was made with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/UiDriver.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "shell/AWActionSheet.h"
#include "shell/AWActionSheetCell.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// A detail screen's share button: makes the cells and hears the taps.
class ShareScreen : public AWActionSheetDelegate {
  public:
    // Cells come back blank apart from index; the sheet itself fills in title and icon.
    std::shared_ptr<AWActionSheetCell> cellForActionAtIndex(int index) override {
        asked.push_back(index);
        auto cell = std::make_shared<AWActionSheetCell>();
        cell->index = index;
        return cell;
    }
    void DidTapOnItemAtIndex(int index) override { tapped.push_back(index); }

    std::vector<int> asked;
    std::vector<int> tapped;
};

// The sheet's title is only line breaks, six per row, so 12 for two rows.
std::string lineBreaks(int n) {
    return std::string(static_cast<size_t>(n), '\n');
}

class AWActionSheetTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        detail = std::make_shared<ViewController>();
        window->setRootViewController(detail);
        window->makeKeyAndVisible();
    }

    // Shows the sheet and pumps once so its targets are laid out before the test looks.
    std::shared_ptr<AWActionSheet> open(int itemCount) {
        auto sheet = std::make_shared<AWActionSheet>(screen, itemCount);
        sheet->showInView(detail->view());
        driver.pump();
        return sheet;
    }

    // The cell showing the title, as a finger finds it.
    std::shared_ptr<View> cellTitled(const std::string& title) {
        // Finds the label by its text, then takes its superview, which is the cell a tap should
        // hit.
        return driver.find(By::text(title).ofClass("Label"))->superview();
    }

    std::shared_ptr<Window> window;
    std::shared_ptr<ViewController> detail;
    std::shared_ptr<ShareScreen> screen = std::make_shared<ShareScreen>();
    UiDriver driver;
};

TEST_F(AWActionSheetTest, FourTargetsInTwoRowsWithoutPageDots) {
    auto sheet = open(4);
    EXPECT_EQ(sheet->title(), lineBreaks(12));
    EXPECT_EQ(sheet->numberOfButtons(), 1);
    EXPECT_EQ(sheet->buttonTitleAtIndex(0), "取消");
    EXPECT_EQ(sheet->actionSheetStyle(), ActionSheet::Style::BlackTranslucent);
    EXPECT_FALSE(sheet->pageControl);
    // Two rows of 105 give a height of 210, starting 10 from the top. The content size equals the
    // frame, so there is a single page.
    EXPECT_EQ(sheet->scrollView->frame(), (Rect{0, 10, 320, 210}));
    EXPECT_EQ(sheet->scrollView->contentSize(), (Size{320, 210}));
    EXPECT_TRUE(sheet->scrollView->isPagingEnabled());
    EXPECT_FALSE(sheet->scrollView->bounces());
    EXPECT_EQ(screen->asked, (std::vector<int>{0, 1, 2, 3}));

    // Each of the three columns is 320/3 wide, so centres fall at 320/6, 160 and 5·320/6. Rows are
    // 105 tall, centred at 52.5 and 157.5.
    struct Expected {
        const char* title;
        const char* icon;
        Point centre;
    } expected[] = {
        {"新浪", "share_sina_btn.png", {320.0 / 6, 52.5}},
        {"腾讯", "share_qq_btn.png", {160, 52.5}},
        {"微信好友", "share_wx_btn.png", {320.0 * 5 / 6, 52.5}},
        {"微信朋友圈",
         "share_circle_btn.png",
         {320.0 / 6, 157.5}},  // alone on the second row, under the first
    };
    ASSERT_EQ(sheet->items.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const auto& cell = sheet->items[i];
        EXPECT_EQ(cell->titleLabel->text(), expected[i].title);
        EXPECT_EQ(cell->iconView->image()->name(), expected[i].icon);
        // x is compared with a tolerance because 320/6 is not exact in floating point.
        EXPECT_NEAR(cell->center().x, expected[i].centre.x, 1e-9) << expected[i].title;
        EXPECT_EQ(cell->center().y, expected[i].centre.y) << expected[i].title;
        EXPECT_EQ(cell->superview(), sheet->scrollView);
    }
    std::string screenText = driver.screenText();
    EXPECT_NE(screenText.find("sheet"), std::string::npos) << screenText;
    EXPECT_NE(screenText.find("\"取消\""), std::string::npos) << screenText;
}

TEST_F(AWActionSheetTest, TheCountOnlyDecidesTheStartingHeightAndThePageDots) {
    // Rows at start are 1 for one target, 2 for four, and 3 for nine or more. Page dots appear
    // from ten.
    struct Case {
        int count;
        int rowsAtStart;
        bool dots;
    } cases[] = {{1, 1, false}, {4, 2, false}, {9, 3, false}, {10, 3, true}, {40, 3, true}};
    for (const auto& c : cases) {
        // Made but not shown, the sheet sizes itself from the count alone.
        AWActionSheet made(screen, c.count);
        EXPECT_EQ(made.title(), lineBreaks(6 * c.rowsAtStart)) << c.count;
        EXPECT_EQ(made.scrollView->frame(), (Rect{0, 10, 320, c.rowsAtStart * 105.0})) << c.count;
        ASSERT_EQ(made.pageControl != nullptr, c.dots) << c.count;
        if (c.dots) {
            // The dots sit right under the strip, for example at y 315 for three rows.
            EXPECT_EQ(made.pageControl->frame().origin, (Point{0, c.rowsAtStart * 105.0}));
        }

        // Shown, it lays out its own four targets whatever the count.
        auto sheet = open(c.count);
        EXPECT_EQ(sheet->items.size(), 4u) << c.count;
        EXPECT_EQ(sheet->title(), lineBreaks(12)) << c.count;
        EXPECT_EQ(sheet->scrollView->frame().size.height, 210) << c.count;
        if (sheet->pageControl) {
            EXPECT_EQ(sheet->pageControl->numberOfPages(), 1);
        }
        // Each shown sheet is dismissed so the next case starts with none open.
        sheet->dismiss();
    }
}

TEST_F(AWActionSheetTest, TappingAnIconReportsItsIndexThenCloses) {
    open(4);
    driver.tap(cellTitled("腾讯"));
    EXPECT_EQ(screen->tapped, std::vector<int>{1});
    // Once the dismiss animation ends, the sheet has left the registry.
    driver.advance(ActionSheet::kDismissDuration);
    EXPECT_TRUE(PopupRegistry::actionSheets().empty());

    open(4);
    driver.tap(cellTitled("微信朋友圈"));
    EXPECT_EQ(screen->tapped, (std::vector<int>{1, 3}));
}

TEST_F(AWActionSheetTest, CancelClosesWithoutTellingTheScreen) {
    open(4);
    driver.tapAlertButton("取消");
    driver.advance(ActionSheet::kDismissDuration);
    EXPECT_TRUE(PopupRegistry::actionSheets().empty());
    EXPECT_TRUE(screen->tapped.empty());
}

TEST_F(AWActionSheetTest, PageDotsFollowTheStripAndMoveIt) {
    auto sheet = open(12);
    ASSERT_TRUE(sheet->pageControl);
    sheet->scrollView->setContentOffset({320, 0});
    EXPECT_EQ(sheet->pageControl->currentPage(), 0);  // one page of targets: clamped
    sheet->pageControl->setNumberOfPages(3);
    // With three pages, an offset of 650 over a 320-wide strip gives page 2.
    sheet->scrollView->setContentOffset({650, 0});
    EXPECT_EQ(sheet->pageControl->currentPage(), 2);
    sheet->pageControl->setCurrentPage(1);
    // changePage moves the strip to the chosen page; page 1 is offset 320.
    sheet->changePage(*sheet->pageControl);
    EXPECT_EQ(sheet->scrollView->contentOffset(), (Point{320, 0}));
}

TEST_F(AWActionSheetTest, ADelegateThatHasGoneGetsNothing) {
    auto sheet = open(4);
    // The fixture held the only strong reference to the delegate. After it is dropped, reloading
    // builds no cells, so the sheet does not keep the delegate alive.
    screen.reset();
    sheet->reloadData();
    EXPECT_TRUE(sheet->items.empty());
}

TEST_F(AWActionSheetTest, CellIsARoundedIconOverACentredTitle) {
    // The 57-point icon is centred in a 70-wide cell: (70 − 57) / 2 = 6.5. The title starts 6
    // below it, at 63.
    AWActionSheetCell cell;
    EXPECT_EQ(cell.frame(), (Rect{0, 0, 70, 70}));
    EXPECT_EQ(cell.iconView->frame(), (Rect{6.5, 0, 57, 57}));
    EXPECT_EQ(cell.iconView->cornerRadius(), 8);
    EXPECT_TRUE(cell.iconView->clipsToBounds());
    EXPECT_EQ(cell.titleLabel->frame(), (Rect{0, 63, 70, 13}));
    EXPECT_EQ(cell.titleLabel->font(), Font::boldSystemFont(13));
    EXPECT_EQ(cell.titleLabel->textAlignment(), TextAlignment::Center);
    EXPECT_EQ(cell.titleLabel->text(), "");
}

}  // namespace
