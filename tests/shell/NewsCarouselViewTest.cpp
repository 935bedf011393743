/*
 * Tests NewsCarouselView, a banner carousel, against a local server that returns the same small
 * blue PNG for each image request. Banners is both data source and delegate: it records each index
 * the carousel asks an info for and each index it reports as selected. load installs a fresh
 * Banners and calls reloadData. shownPages turns the carousel's three current infos (previous,
 * current, next) back into page numbers by parsing their image addresses, and pageButtons lists
 * the Button subviews of its scroll view. The tests cover the built subviews, a repeating 5-second
 * timer, reloads with 0, 1, 3 and 9 pages, swipes, taps and stopping or releasing the carousel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "shell/NewsCarouselView.h"
#include "shell/TKPageControl.h"
#include "support/ServerTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// Each address ends in "/<page>.png" so that shownPages can read the page back: page 2 gives
// ".../banner/2.png".
std::string address(int page) {
    return "http://img.test/banner/" + std::to_string(page) + ".png";
}

// The owner's banners: `pages` of them, each with its picture's address.
class Banners : public NewsCarouselViewDataSource, public NewsCarouselViewDelegate {
  public:
    explicit Banners(int pages) : pages(pages) {}
    int numberOfViewsInCarouselView(NewsCarouselView&) override { return pages; }
    std::optional<Json> infoForViewAtIndex(NewsCarouselView&, int index) override {
        // Every request is logged, so tests can show that some index was never asked, or that
        // nothing was asked at all.
        asked.push_back(index);
        return Json{{"imageUrl", address(index)}, {"title", "banner"}};
    }
    void didSelectedViewAtIndex(NewsCarouselView&, int index) override { selected.push_back(index); }

    int pages;
    std::vector<int> asked;
    std::vector<int> selected;
};

class NewsCarouselViewTest : public ServerTest {
  protected:
    void SetUp() override {
        ServerTest::SetUp();
        std::vector<uint8_t> png = pngData(*Image::filled({32, 16}, Color::blue()));
        // The one answer serves the PNG as the body of a 200 image/png reply; the reload test
        // shows all three banner loads receiving an image.
        server.answer("", 200, "image/png", std::string(png.begin(), png.end()));
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        window->makeKeyAndVisible();
        carousel = std::make_shared<NewsCarouselView>(Rect{0, 0, 320, 160});
        window->addSubview(carousel);
    }

    void load(int pages) {
        banners = std::make_shared<Banners>(pages);
        // Both roles go to the same Banners object, so asked and selected record one carousel's
        // traffic.
        carousel->carouselDataSource = banners;
        carousel->carouselDelegate = banners;
        carousel->reloadData();
    }

    // The pages whose infos are shown: previous, current, next.
    std::vector<int> shownPages() const {
        std::vector<int> pages;
        for (const auto& info : carousel->currentSource()) {
            std::string url = info["imageUrl"];
            // Takes the text after the last slash, e.g. "2.png"; std::stoi stops at the dot and
            // gives 2.
            pages.push_back(std::stoi(url.substr(url.rfind('/') + 1)));
        }
        return pages;
    }

    std::vector<std::shared_ptr<Button>> pageButtons() const {
        std::vector<std::shared_ptr<Button>> buttons;
        for (const auto& v : carousel->scrollView()->subviews())
            if (auto b = std::dynamic_pointer_cast<Button>(v)) buttons.push_back(b);
        return buttons;
    }

    std::shared_ptr<Window> window;
    std::shared_ptr<NewsCarouselView> carousel;
    std::shared_ptr<Banners> banners;
    UiDriver driver;
};

TEST_F(NewsCarouselViewTest, BuiltWithTitleStripPageDotsAndATurningTimer) {
    auto scroll = carousel->scrollView();
    EXPECT_EQ(scroll->frame(), (Rect{0, 0, 320, 160}));
    EXPECT_TRUE(scroll->isPagingEnabled());
    EXPECT_FALSE(scroll->showsHorizontalScrollIndicator());
    EXPECT_EQ(carousel->titleView->frame(), (Rect{0, 140, 320, 20}));
    EXPECT_EQ(carousel->titleView->image()->name(), "module_NewA_scroll_txt_bg.png");
    EXPECT_FALSE(carousel->titleView->isOpaque());
    EXPECT_EQ(carousel->descriptionLabel()->frame(), (Rect{10, 0, 240, 20}));
    EXPECT_EQ(carousel->descriptionLabel()->text(), "");
    EXPECT_EQ(carousel->descriptionLabel()->textColor(), Color::white());

    auto dots = carousel->pageControl();
    EXPECT_EQ(dots->frame(), (Rect{0, 138, 320, 9}));  // dot size 5; width from the page count
    EXPECT_EQ(dots->type(), 0);
    EXPECT_EQ(dots->onImage()->name(), "module_articleB_pageControlOn.png");
    EXPECT_EQ(dots->offImage()->name(), "module_articleB_pageControlOff.png");
    EXPECT_FALSE(dots->isUserInteractionEnabled());

    // The timer already exists and runs before any data is loaded.
    ASSERT_TRUE(carousel->carouselTimer);
    EXPECT_TRUE(carousel->carouselTimer->isValid());
    EXPECT_EQ(carousel->carouselTimer->timeInterval(), 5.0);
    EXPECT_TRUE(carousel->carouselTimer->repeats());
}

TEST_F(NewsCarouselViewTest, ReloadShowsTheFirstPageBetweenItsNeighbours) {
    load(3);
    EXPECT_EQ(carousel->totalPages(), 3);
    EXPECT_EQ(carousel->pageControl()->numberOfPages(), 3);
    EXPECT_FALSE(carousel->pageControl()->isHidden());
    // Three page slots of 320 make 960 points; the offset of 320 keeps the middle (current) slot
    // on screen.
    EXPECT_EQ(carousel->scrollView()->contentSize(), (Size{960, 138}));
    EXPECT_EQ(carousel->scrollView()->contentOffset(), (Point{320, 0}));
    // Page 0's previous page wraps round to the last one, 2.
    EXPECT_EQ(shownPages(), (std::vector<int>{2, 0, 1}));

    auto buttons = pageButtons();
    ASSERT_EQ(buttons.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(buttons[i]->frame(), (Rect{320.0 * i, 0, 320, 160}));
    // Waits until every page button has its normal-state image, i.e. all three downloads have
    // landed.
    ASSERT_TRUE(pumpUntil([&] {
        for (auto& b : pageButtons())
            if (!b->imageForState(ControlState::Normal)) return false;
        return true;
    }));
    std::vector<std::string> paths;
    for (const auto& r : server.requests()) paths.push_back(r.path);
    // Sorted because the three loads may reach the server in any order.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/banner/0.png", "/banner/1.png", "/banner/2.png"}));
}

TEST_F(NewsCarouselViewTest, NoPagesLeavesEverythingAsItWas) {
    load(0);
    EXPECT_TRUE(carousel->currentSource().empty());
    EXPECT_TRUE(pageButtons().empty());
    EXPECT_EQ(carousel->pageControl()->numberOfPages(), 0);
    EXPECT_EQ(carousel->scrollView()->contentSize(), (Size{0, 0}));
    // With zero pages the data source is never asked, not even on the timer's tick below.
    EXPECT_TRUE(banners->asked.empty());
    driver.advance(5);  // nothing to turn
    EXPECT_TRUE(banners->asked.empty());
}

TEST_F(NewsCarouselViewTest, OnePageHidesTheDotsAndShowsItThrice) {
    load(1);
    EXPECT_TRUE(carousel->pageControl()->isHidden());
    // A single page fills all three slots, and a tick turns (0 + 1) wrapped over 1 page back to 0.
    EXPECT_EQ(shownPages(), (std::vector<int>{0, 0, 0}));
    driver.advance(5);
    EXPECT_EQ(carousel->currentPage(), 0);
    EXPECT_EQ(shownPages(), (std::vector<int>{0, 0, 0}));
}

TEST_F(NewsCarouselViewTest, TurnsEveryFiveSecondsOverAtMostEightPages) {
    load(9);
    // Nine banners are offered but only the first eight are used.
    EXPECT_EQ(carousel->totalPages(), 8);
    EXPECT_EQ(carousel->pageControl()->numberOfPages(), 8);
    // The previous page of 0 is 7, the last of the eight, not 8.
    EXPECT_EQ(shownPages(), (std::vector<int>{7, 0, 1}));

    // Just under 5 seconds nothing has turned; the next 0.1 s reaches the interval.
    driver.advance(4.9);
    EXPECT_EQ(carousel->currentPage(), 0);
    driver.advance(0.1);
    EXPECT_EQ(carousel->currentPage(), 1);
    EXPECT_EQ(carousel->pageControl()->currentPage(), 1);
    EXPECT_EQ(shownPages(), (std::vector<int>{0, 1, 2}));
    // After turning, the strip is re-centred on the middle slot, so the offset is 320 again.
    EXPECT_EQ(carousel->scrollView()->contentOffset(), (Point{320, 0}));

    // Six more ticks take page 1 to page 7.
    driver.advance(5 * 6);
    EXPECT_EQ(carousel->currentPage(), 7);
    EXPECT_EQ(shownPages(), (std::vector<int>{6, 7, 0}));
    // From 7 the next tick wraps to 0, so index 8 is never asked for.
    driver.advance(5);
    EXPECT_EQ(carousel->currentPage(), 0);  // the ninth never shows
    for (int asked : banners->asked) EXPECT_LT(asked, 8);
}

TEST_F(NewsCarouselViewTest, AFingerSwipesBothWaysAndTapsReportTheShownPage) {
    load(4);
    ASSERT_TRUE(carousel->scrollView()->swipePages(1));
    // The second of time lets the swipe's scroll finish and the strip re-centre.
    driver.advance(1);
    EXPECT_EQ(carousel->currentPage(), 1);
    EXPECT_EQ(carousel->scrollView()->contentOffset(), (Point{320, 0}));

    ASSERT_TRUE(carousel->scrollView()->swipePages(-1));
    driver.advance(1);
    // Two swipes back from page 1 pass through 0 and wrap round to 3.
    ASSERT_TRUE(carousel->scrollView()->swipePages(-1));
    driver.advance(1);
    EXPECT_EQ(carousel->currentPage(), 3);  // back past the first comes the last
    EXPECT_EQ(shownPages(), (std::vector<int>{2, 3, 0}));

    driver.tap(By::className("Button"));  // the one page button on screen
    // The tap reports the page currently shown, 3, not the slot index.
    EXPECT_EQ(banners->selected, std::vector<int>{3});
}

TEST_F(NewsCarouselViewTest, StoppedOrLetGoItTurnsNoMore) {
    // Before any pages, a tick asks nothing of the data source.
    banners = std::make_shared<Banners>(3);
    // The data source is set without reloadData, so a tick has no pages to turn.
    carousel->carouselDataSource = banners;
    driver.advance(5);
    EXPECT_TRUE(banners->asked.empty());

    carousel->reloadData();
    // Stopping invalidates the timer, and the page stays 0 through 10 more seconds.
    carousel->carouselViewStopAnimation();
    EXPECT_FALSE(carousel->carouselTimer->isValid());
    driver.advance(10);
    EXPECT_EQ(carousel->currentPage(), 0);

    // A carousel let go without stopping leaves no timer behind.
    auto other = std::make_shared<NewsCarouselView>(Rect{0, 200, 320, 160});
    other->carouselDataSource = banners;
    other->reloadData();
    // The weak pointer expiring after reset shows that nothing else, including its running timer,
    // holds the second carousel.
    std::weak_ptr<NewsCarouselView> gone = other;
    other.reset();
    EXPECT_TRUE(gone.expired());
    driver.advance(10);
    // The first carousel's timer was invalidated and the second carousel is gone, so no timer is
    // left scheduled on the main run loop.
    EXPECT_EQ(RunLoop::main().scheduledCount(), 0u);
}

}  // namespace
