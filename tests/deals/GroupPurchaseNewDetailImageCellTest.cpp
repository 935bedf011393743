/*
 * Checks the deal detail's picture row. The fixture loads the cell from its layout resource, sets
 * an Owner as its delegate, puts it on the root screen of a visible window and taps it through a
 * UiDriver. configCellWithData builds one 320-point page per picture. pageTurn moves the offset
 * and the dot together and starts over past the last page. A tap on any page hands the whole
 * picture list to the delegate. configcellWithDefaultImage instead shows one picture over the
 * whole row, leaving the pager empty and opening nothing on a tap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "deals/GroupPurchaseNewDetailImageCell.h"
#include "deals/GroupPurchaseNewDetailImageCellDelegate.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// Keeps one entry per call the cell makes, so a test can count the opens and compare the list
// passed each time.
struct Owner : GroupPurchaseNewDetailImageCellDelegate {
    void didShowPhotoBookViewController(const std::vector<std::string>& pictures) override {
        opened.push_back(pictures);
    }
    std::vector<std::vector<std::string>> opened;
};

// The row on screen, as the deal detail holds it, with a finger to tap it.
class GroupPurchaseNewDetailImageCellTest : public QuorviTest {
  protected:
    // The ASSERT ends the test at once if the layout resource yields no cell, before any outlet is
    // touched. The driver is built on the same window the cell is added to, so its taps go through
    // the views on that window.
    void SetUp() override {
        QuorviTest::SetUp();
        cell = LayoutResource::loadLast<GroupPurchaseNewDetailImageCell>("GroupPurchaseNewDetailImageCell");
        ASSERT_TRUE(cell);
        cell->setUserInteractionEnabled(true);
        // The fixture holds owner in its own field, so the delegate lives as long as the test
        // whatever kind of reference the cell keeps.
        cell->delegate = owner;
        auto screen = std::make_shared<ViewController>();
        window = std::make_shared<Window>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->addSubview(cell);
        driver = std::make_unique<UiDriver>(window);
    }
    void TearDown() override {
        driver.reset();
        QuorviTest::TearDown();
    }
    static std::string picture(int n) { return "http://127.0.0.1:9/deal" + std::to_string(n) + ".png"; }
    static std::vector<std::string> pictures(int count) {
        std::vector<std::string> list;
        for (int i = 1; i <= count; ++i) list.push_back(picture(i));
        return list;
    }
    // Records the offset after each turn and checks that the dot agrees, one page being 320
    // points. The first turn after filling shows page 0, so three pages give 0, 320, 640 and then
    // 0 again.
    std::vector<double> turns(int count) {
        std::vector<double> offsets;
        for (int i = 0; i < count; ++i) {
            cell->pageTurn();
            offsets.push_back(cell->scrollView->contentOffset().x);
            EXPECT_EQ(cell->pageControl->currentPage() * 320.0, offsets.back());
        }
        return offsets;
    }
    // The pager's subviews in order are its pages; at() throws past the end and the cast yields
    // null for a view that is not an ImageView.
    std::shared_ptr<ImageView> page(size_t index) {
        return std::dynamic_pointer_cast<ImageView>(cell->scrollView->subviews().at(index));
    }

    std::shared_ptr<GroupPurchaseNewDetailImageCell> cell;
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    std::shared_ptr<Window> window;
    std::unique_ptr<UiDriver> driver;
};

TEST_F(GroupPurchaseNewDetailImageCellTest, ThreePicturesMakeAPagerThatTurnsAndWraps) {
    cell->configCellWithData(pictures(3));
    // Three pages of 320 points each give a content width of 3 × 320 = 960.
    EXPECT_EQ(cell->scrollView->contentSize().width, 960);
    EXPECT_TRUE(cell->scrollView->isPagingEnabled());
    EXPECT_EQ(cell->pageControl->numberOfPages(), 3);
    ASSERT_EQ(cell->scrollView->subviews().size(), 3u);
    auto second = page(1);
    ASSERT_TRUE(second);
    // The second page starts one page width in and takes the pager's full height.
    EXPECT_EQ(second->frame(), (Rect{320, 0, 320, cell->scrollView->frame().height()}));
    EXPECT_EQ(second->imageURL(), picture(2));
    EXPECT_EQ(second->contentMode(), ContentMode::ScaleAspectFill);
    EXPECT_TRUE(second->clipsToBounds());

    EXPECT_EQ(turns(4), (std::vector<double>{0, 320, 640, 0}));

    // A picture that cannot be loaded keeps the placeholder.
    ASSERT_TRUE(pumpUntil([] { return WebImageLoader::shared().transfersInFlight() == 0; }));
    // An extra pump after the transfers end gives any pending completion its turn before the image
    // is read.
    pump();
    ASSERT_TRUE(second->image());
    EXPECT_EQ(second->image()->name(), GroupPurchaseNewDetailImageCell::kPlaceholderPicture);
}

TEST_F(GroupPurchaseNewDetailImageCellTest, ASwipeDecidesWhichPageTheNextTurnShows) {
    cell->configCellWithData(pictures(4));
    // Turns show page 0 and then page 1; the swipe then moves one page right, to page 2.
    turns(2);  // on page 1
    ASSERT_TRUE(cell->scrollView->swipePages(1));
    advance(0.5);
    EXPECT_EQ(cell->pageControl->currentPage(), 2) << "the third dot";
    // After the swipe the next turn shows page 2 itself (640) and the one after shows page 3
    // (960), so a swipe sets where the next turn lands.
    EXPECT_EQ(turns(2), (std::vector<double>{640, 960}));

    // Filled again with fewer pictures: the index past the end starts over.
    cell->configCellWithData(pictures(2));
    EXPECT_EQ(cell->scrollView->subviews().size(), 2u) << "the earlier pages are gone";
    // The next turn would have been page 4; with only two pages that is past the end, so turning
    // starts over at 0 and then 320.
    EXPECT_EQ(turns(2), (std::vector<double>{0, 320}));
}

TEST_F(GroupPurchaseNewDetailImageCellTest, ATapOnAnyPictureOpensThePhotoBookOnAllOfThem) {
    cell->configCellWithData(pictures(3));
    // The turns show pages 0, 1 and 2, leaving page 2 in view for the tap.
    turns(3);  // page 2 in view
    driver->tap(page(2));
    ASSERT_EQ(owner->opened.size(), 1u);
    // The delegate gets every picture in order, not only the tapped one.
    EXPECT_EQ(owner->opened[0], pictures(3));
}

TEST_F(GroupPurchaseNewDetailImageCellTest, WithoutDetailPicturesOnePictureFillsTheRowAndTapsOpenNothing) {
    // The dot count taken before the call shows configcellWithDefaultImage leaves the page control
    // as it was.
    const int dots = cell->pageControl->numberOfPages();
    cell->configcellWithDefaultImage(picture(9));
    ASSERT_TRUE(cell->image);
    EXPECT_EQ(cell->image->superview().get(), static_cast<View*>(cell.get()));
    // The single picture covers the cell's whole bounds instead of one pager page.
    EXPECT_EQ(cell->image->frame(), (Rect{0, 0, cell->frame().width(), cell->frame().height()}));
    EXPECT_EQ(cell->image->imageURL(), picture(9));
    EXPECT_EQ(cell->pageControl->numberOfPages(), dots);
    EXPECT_TRUE(cell->adArray().empty());

    EXPECT_FALSE(cell->image->isUserInteractionEnabled());
    // The picture takes no touches, so this tap reaches nothing that opens the photo book.
    window->tap(Point{160, 80});
    EXPECT_TRUE(owner->opened.empty());
    EXPECT_EQ(turns(2), (std::vector<double>{0, 0})) << "an empty pager stays on page 0";
}

}  // namespace
