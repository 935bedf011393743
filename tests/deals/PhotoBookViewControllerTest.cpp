/*
 * Pushes a PhotoBookViewController onto a navigation controller in a visible window and checks its
 * layout, counter, caption slide and closing. open() sets the picture list, caption and title
 * before the push, then advances half a second for the push animation. Each picture becomes one
 * 320-point page. The counter label follows the page swiped to, the down button slides the caption
 * and counter, and a tap on a page pops the book.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "deals/PhotoBookViewController.h"
#include "platform/foundation/Device.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// The photo book pushed over a screen, as the deal detail opens it.
class PhotoBookViewControllerTest : public QuorviTest {
  protected:
    // The book is pushed over a plain root controller, so closing shows as the stack shrinking
    // back to one.
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>();
        navigation = std::make_shared<NavigationController>(std::make_shared<ViewController>());
        navigation->setNavigationBarHidden(true);  // as the app's own container
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        driver = std::make_unique<UiDriver>(window);
    }
    void TearDown() override {
        driver.reset();
        QuorviTest::TearDown();
    }
    // Numbered picture URLs; each page is checked to carry the placeholder image right after
    // opening.
    static std::vector<std::string> pictures(int count) {
        std::vector<std::string> list;
        for (int i = 1; i <= count; ++i)
            list.push_back("http://127.0.0.1:9/big" + std::to_string(i) + ".png");
        return list;
    }
    // The fields are set before the push so they are in place when the view loads; the half-second
    // advance lets the animated push end.
    std::shared_ptr<PhotoBookViewController> open(int count) {
        auto book = std::make_shared<PhotoBookViewController>();
        book->array = pictures(count);
        book->productsShow = "双人套餐，含饮料两杯";
        book->productName = "蜀香源火锅双人餐";
        navigation->pushViewController(book, true);
        advance(0.5);
        return book;
    }
    // Pages are the scroll view's subviews in order; the cast yields null for a view that is not
    // an ImageView.
    static std::shared_ptr<ImageView> page(PhotoBookViewController& book, size_t index) {
        return std::dynamic_pointer_cast<ImageView>(book.scrollView->subviews().at(index));
    }

    std::shared_ptr<Window> window;
    std::shared_ptr<NavigationController> navigation;
    std::unique_ptr<UiDriver> driver;
};

TEST_F(PhotoBookViewControllerTest, FourPicturesCountFromTheFirstToTheLast) {
    auto book = open(4);
    EXPECT_EQ(book->view()->backgroundColor(), Color::black());
    EXPECT_EQ(book->titleLabel->text(), "蜀香源火锅双人餐");
    EXPECT_EQ(book->newsLabel->text(), "双人套餐，含饮料两杯");
    EXPECT_EQ(book->noticePicLabel->text(), "1/4");
    // Four pages of 320 points make 4 × 320 = 1280.
    EXPECT_EQ(book->scrollView->contentSize().width, 1280);
    EXPECT_EQ(book->scrollView->contentOffset().x, 0) << "always the first picture";
    ASSERT_EQ(book->scrollView->subviews().size(), 4u);
    auto last = page(*book, 3);
    ASSERT_TRUE(last);
    // The last page starts at 3 × 320 = 960, full pager height, fitted rather than filled.
    EXPECT_EQ(last->frame(), (Rect{960, 0, 320, book->scrollView->frame().height()}));
    EXPECT_EQ(last->contentMode(), ContentMode::ScaleAspectFit);
    EXPECT_EQ(last->imageURL(), pictures(4)[3]);
    ASSERT_TRUE(last->image());
    EXPECT_EQ(last->image()->name(), PhotoBookViewController::kPlaceholderPicture);

    // The counter is one-based: three pages forward shows 4/4, then two back shows 2/4.
    ASSERT_TRUE(book->scrollView->swipePages(3));
    advance(1);
    EXPECT_EQ(book->noticePicLabel->text(), "4/4");
    ASSERT_TRUE(book->scrollView->swipePages(-2));
    advance(1);
    EXPECT_EQ(book->noticePicLabel->text(), "2/4");
}

TEST_F(PhotoBookViewControllerTest, OnAShorterScreenTheTextsStandHigherAndThePicturesAreShorter) {
    auto tall = open(1);
    // The second book opens after the screen shrinks to 320 × 480, so it is laid out for the
    // shorter screen.
    Device::current().setScreenSize(320, 480);
    auto shortBook = open(1);
    // Each text, and the button below, stands 85 points higher on the shorter screen.
    for (auto views : {std::pair{tall->titleLabel, shortBook->titleLabel},
                       std::pair{tall->noticePicLabel, shortBook->noticePicLabel},
                       std::pair{tall->newsLabel, shortBook->newsLabel}})
        EXPECT_EQ(views.second->frame().origin.y, views.first->frame().origin.y - 85);
    EXPECT_EQ(shortBook->downButton->frame().origin.y, tall->downButton->frame().origin.y - 85);
    const double pagerHeight = shortBook->scrollView->frame().height();
    // Pictures there are scaled to 440/518 of the pager height, while on the taller screen they
    // fill it.
    EXPECT_DOUBLE_EQ(page(*shortBook, 0)->frame().height(), pagerHeight * 440 / 518);
    EXPECT_EQ(page(*tall, 0)->frame().height(), pagerHeight);
}

TEST_F(PhotoBookViewControllerTest, TheCaptionButtonSlidesTheCaptionDownAndBack) {
    auto book = open(2);
    const Rect caption = book->newsLabel->frame();
    const Rect button = book->downButton->frame();
    // The caption and counter slide down by their combined height.
    const double distance = caption.height() + book->noticePicLabel->frame().height();

    driver->tap(book->downButton);
    EXPECT_TRUE(book->flag) << "flips at once";
    advance(1);
    EXPECT_EQ(book->newsLabel->frame().origin.y, caption.origin.y + distance);
    // The button moves by that same distance less its own height.
    EXPECT_EQ(book->downButton->frame().origin.y, button.origin.y + distance - button.height());
    // The button shows bigimage_expand.png while the caption is down and bigimage_invisible.png
    // once it is back.
    EXPECT_EQ(book->downButton->backgroundImageForState(ControlState::Normal)->name(), "bigimage_expand.png");

    driver->tap(book->downButton);
    EXPECT_FALSE(book->flag);
    advance(1);
    // A second tap puts both frames back exactly.
    EXPECT_EQ(book->newsLabel->frame(), caption);
    EXPECT_EQ(book->downButton->frame(), button);
    EXPECT_EQ(book->downButton->backgroundImageForState(ControlState::Normal)->name(),
              "bigimage_invisible.png");
}

TEST_F(PhotoBookViewControllerTest, ATapOnAPictureEvenOneNotLoadedClosesTheBook) {
    auto book = open(3);
    ASSERT_TRUE(book->scrollView->swipePages(1));
    advance(1);
    // The page is swiped into view first; even without a loaded picture the tap pops the book,
    // leaving only the root.
    driver->tap(page(*book, 1));
    advance(1);
    EXPECT_NE(navigation->topViewController(), book);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}  // namespace
