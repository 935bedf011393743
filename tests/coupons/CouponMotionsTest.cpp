/*
 * Checks the timing of the coupon pages' animations with the MotionReading helpers. Each
 * NamedMotion names a view, what to read (y or turn), start and end values, an optional delay and
 * a duration; expectMotion checks it, and expectTimedStep checks a state that flips at a given
 * time. SetUp logs in and queues answers for every action the pages call, so a motion's start can
 * download again without new answers. One popup motion list runs against both the new and the
 * earlier coupon page, so the two must animate alike. The earlier page also has its embedding
 * delay and phone panel checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "coupons/CouponDetailViewController.h"
#include "coupons/CouponTest.h"
#include "coupons/GouponDetailContentHeader.h"
#include "coupons/NewCouponDetailViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "support/MotionReading.h"

using namespace platform;
using namespace quorvi;

namespace {

// π/20 radians, about 9 degrees: the popup's swing angle.
constexpr double kSwing = std::numbers::pi / 20;

// What the coupon pages show moving: a row per motion, read half-way, and a row per timed change.
class CouponMotionsTest : public CouponTest {
  protected:
    void SetUp() override {
        CouponTest::SetUp();
        logIn();
        server.answerJson("GetProductDetail", couponAnswer());
        server.answerJson("GetCommentList", reviewsAnswer(2));
        server.answerJson("GetFavoriteProduct", Json{{"result", "1"}, {"info", nullptr}});
        server.answerJson("CreateOrder", Json{{"result", "1"}, {"orderid", 9001}});
    }
    // The new page takes its coupon id through a setter; the earlier page takes it as a field.
    std::shared_ptr<NewCouponDetailViewController> openPage() {
        auto page = std::make_shared<NewCouponDetailViewController>();
        page->setCouponId(501);
        return shown(page);
    }
    std::shared_ptr<CouponDetailViewController> openEarlierPage() {
        auto page = std::make_shared<CouponDetailViewController>();
        page->couponId = 501;
        return shown(page);
    }
    // Pushes the page and lets its loads arrive.
    template <class Page>
    std::shared_ptr<Page> shown(const std::shared_ptr<Page>& page) {
        // The count is taken before show(), so the wait needs a review request sent by this page.
        const size_t before = requestCount("GetCommentList");
        show(page);
        EXPECT_TRUE(pumpUntil([&] { return requestCount("GetCommentList") == before + 1; }));
        settleAnswers();
        return page;
    }
    // A finger on the download button and the accepted order's arrival.
    void download(const std::shared_ptr<Button>& button) {
        const size_t before = requestCount("CreateOrder");
        driver->tap(button);
        ASSERT_TRUE(pumpUntil([&] { return requestCount("CreateOrder") == before + 1; }));
        settleAnswers();
    }
    // On the new page the download button is the buy button in section 1's header; if that header
    // is not a GouponDetailContentHeader, this returns null.
    static std::shared_ptr<Button> downloadButton(NewCouponDetailViewController& page) {
        auto header = std::dynamic_pointer_cast<GouponDetailContentHeader>(page.cTable->headerViewForSection(1));
        return header ? header->buyButton : nullptr;
    }
    static std::shared_ptr<Button> downloadButton(CouponDetailViewController& page) { return page.downloadbtn; }

    // The popup's motions on the page: in from below the page,
    // the swing, out above it after 3 s, and out at once by its close button and by use now.
    template <class Page>
    std::vector<NamedMotion> popupMotions(const std::shared_ptr<Page>& page) {
        // The popup enters from the page's full height and leaves to minus its own height, which
        // is entirely above the top.
        const double below = page->view()->frame().height();
        const double above = -page->popupView->frame().height();
        // Each start closure captures the page pointer by value, so it stays valid after
        // popupMotions returns.
        auto downloaded = [this, page] { download(downloadButton(*page)); };
        // Builds a start that downloads, waits 1 s for the entrance and swing (0.4 s) to finish,
        // then taps the titled popup button; its row reads the slide out from that tap.
        auto shownThenTapped = [this, page](const std::string& title) {
            return [this, page, title] {
                download(downloadButton(*page));
                advance(1);
                driver->tap(By::text(title));
            };
        };
        // Returns the page's current popup view on every call, so each reading sees the live view.
        auto popup = [page]() -> const View& { return *page->popupView; };
        // Rows without a start carry on from the row before. The 3 s hide is therefore read after
        // 3.0 − 0.25 − 3 × 0.05 = 2.6 s more.
        return {
            {.what = "a download slides the popup up from under the page",
             .start = downloaded, .view = popup, .read = Seen::y, .from = below, .to = 0, .duration = 0.25},
            {.what = "then it swings to a twentieth of a half turn",
             .view = popup, .read = Seen::turn, .from = 0, .to = kSwing, .duration = 0.05},
            {.what = "to as far the other way",
             .view = popup, .read = Seen::turn, .from = kSwing, .to = -kSwing, .duration = 0.05},
            {.what = "and back to rest",
             .view = popup, .read = Seen::turn, .from = -kSwing, .to = 0, .duration = 0.05},
            {.what = "3 s after the download it slides out above the page",
             .view = popup, .read = Seen::y, .from = 0, .to = above,
             .delay = 3.0 - 0.25 - 3 * 0.05,  // the slide and the swing read above
             .duration = 0.25},
            {.what = "its close button slides it out at once",
             .start = shownThenTapped("知道了"), .view = popup, .read = Seen::y, .from = 0, .to = above,
             .duration = 0.25},
            {.what = "use now slides it out at once",
             .start = shownThenTapped("立即使用"), .view = popup, .read = Seen::y, .from = 0, .to = above,
             .duration = 0.25},
        };
    }
};

TEST_F(CouponMotionsTest, TheCouponPagesPopupSlidesInSwingsAndSlidesOut) {
    auto page = openPage();
    // Both pages must pass the same seven rows in order; each row with its own start downloads
    // again.
    for (const auto& motion : popupMotions(page)) expectMotion(motion);
}

TEST_F(CouponMotionsTest, TheEarlierCouponPagesPopupSlidesInSwingsAndSlidesOut) {
    auto page = openEarlierPage();
    for (const auto& motion : popupMotions(page)) expectMotion(motion);
}

TEST_F(CouponMotionsTest, TheEarlierCouponPageEmbedsTheDownloadATenthOfASecondLater) {
    auto page = openEarlierPage();
    // The coupon must be embedded 0.1 s after the download's answer has been handled, and not
    // before.
    expectTimedStep({.what = "the downloaded coupon is embedded beside the page",
                     .start = [&] { download(page->downloadbtn); },
                     .seen = [&] { return std::string(page->detailController ? "embedded" : "not embedded"); },
                     .before = "not embedded",
                     .after = "embedded",
                     .at = 0.1});
}

TEST_F(CouponMotionsTest, TheEarlierCouponPagesPhonePanelSlidesUnderTheScreen) {
    // Declared outside the closures and captured by reference, so the view reading uses the page
    // that each start has just opened.
    std::shared_ptr<CouponDetailViewController> page;
    // Each button of the panel on a page of its own.
    auto slideBy = [&](const std::string& button, void (CouponDetailViewController::*action)(Button&)) {
        return NamedMotion{.what = button + ": the panel slides under the application frame",
                           .start = [&page, this, action] {
                               page = openEarlierPage();
                               ((*page).*action)(*page->downloadbtn);
                           },
                           .view = [&page]() -> const View& { return *page->phoneView; },
                           .read = Seen::y, .from = 568, .to = 548, .duration = 0.2};
    };
    // Cancel and call must both move the panel from 568 to 548 over 0.2 s.
    expectMotion(slideBy("cancel", &CouponDetailViewController::cancel));
    expectMotion(slideBy("call", &CouponDetailViewController::callPhone));
}

}  // namespace
