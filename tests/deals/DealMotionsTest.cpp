/*
 * Tests what the deal pages do over time: the photo book caption toggle, the detail page's picture
 * pager and the phone panel. Each case runs as a `TimedStep` or a `NamedMotion`, whose `start`
 * action sets the state and whose reader is sampled at the given times. `openDeal` can run several
 * times in one test, so it counts the deal pages opened and waits for that many requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "deals/DealTest.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/GroupPurchaseNewDetailImageCell.h"
#include "deals/PhotoBookViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "support/MotionReading.h"

using namespace platform;
using namespace quorvi;

namespace {

// What the deal pages show moving or changing in time: a row per motion, read half-way, and a
// row per timed change, read just before and at its time.
class DealMotionsTest : public DealTest {
  protected:
    // The deal page with its three pictures, loaded; the clock stands where the page was set up.
    std::shared_ptr<GroupPurchaseDetailViewController> openDeal() {
        // Both answers are queued before `show`, since the page sends both requests as it appears.
        server.answerJson("GetProductDetail", dealAnswer());
        server.answerJson("GetCommentList", commentAnswer(0));
        auto screen = std::make_shared<GroupPurchaseDetailViewController>();
        screen->setProductId(2001);
        show(screen);
        // Requests add up over one test. When a second deal page is opened, the wait targets the
        // second request, not a count the first opening already reached.
        waitForRequests("GetProductDetail", ++dealsOpened);
        waitForRequests("GetCommentList", dealsOpened);
        return screen;
    }
    // The pager row as it is seen: the page in view, the dot lit and the page the next turn shows.
    static std::string pager(GroupPurchaseDetailViewController& screen) {
        // The pager is the first row of section 0. Any other row type gives "no pager row", so the
        // comparison fails with a readable text.
        auto row = std::dynamic_pointer_cast<GroupPurchaseNewDetailImageCell>(
            screen.tableView->cellForRowAtIndexPath(IndexPath{0, 0}));
        if (!row) return "no pager row";
        // The offset is cut to a whole number so the text compares exactly.
        return "page at " + std::to_string(static_cast<int>(row->scrollView->contentOffset().x)) + ", dot " +
               std::to_string(row->pageControl->currentPage()) + ", next " + std::to_string(row->sliderIndex());
    }
    std::shared_ptr<PhotoBookViewController> openBook() {
        auto book = std::make_shared<PhotoBookViewController>();
        book->array = {"http://img.test/a.png", "http://img.test/b.png"};
        book->productsShow = "牛油锅底1份、毛肚1份。";
        book->productName = "【蜀香源火锅】4人火锅套餐";
        show(book);
        return book;
    }
    static std::string buttonPicture(const PhotoBookViewController& book) {
        // The name of the picture on the button in its normal state, or "none" when the button has
        // no picture.
        auto picture = book.downButton->backgroundImageForState(ControlState::Normal);
        return picture ? picture->name() : "none";
    }

    // How many deal pages this test has opened, used as the target count in `openDeal`.
    size_t dealsOpened = 0;
};

TEST_F(DealMotionsTest, ThePhotoBookCaptionAndItsButtonSlideAwayAndBack) {
    auto book = openBook();
    const double caption = book->newsLabel->frame().origin.y;
    const double button = book->downButton->frame().origin.y;
    // The caption travels by its own height plus the counter label's height. The button travels
    // the same distance less its own height.
    const double away = book->newsLabel->frame().height() + book->noticePicLabel->frame().height();
    const double buttonAway = away - book->downButton->frame().height();
    auto tap = [&] { driver->tap(book->downButton); };
    auto newsLabel = [&]() -> const View& { return *book->newsLabel; };
    auto downButton = [&]() -> const View& { return *book->downButton; };

    auto picture = [&] { return buttonPicture(*book); };
    // Each step and motion starts with a tap, and they run in order, so each tap undoes the one
    // before. After the two steps the caption is back at its starting y, which is why the first
    // motion starts from `caption`.
    const std::vector<TimedStep> steps = {
        {.what = "the button shows the expand picture once the caption is down",
         .start = tap, .seen = picture, .before = "bigimage_invisible.png", .after = "bigimage_expand.png",
         .at = 0.789},
        {.what = "the button shows the hide picture once the caption is back",
         .start = tap, .seen = picture, .before = "bigimage_expand.png", .after = "bigimage_invisible.png",
         .at = 0.789},
    };
    for (const auto& step : steps) expectTimedStep(step);

    const std::vector<NamedMotion> motions = {
        {.what = "the caption slides down by its height and the counter's",
         .start = tap, .view = newsLabel, .read = Seen::y,
         .from = caption, .to = caption + away, .duration = 0.789},
        {.what = "the caption slides back up",
         .start = tap, .view = newsLabel, .read = Seen::y,
         .from = caption + away, .to = caption, .duration = 0.789},
        {.what = "the caption button slides down with it, less its own height",
         .start = tap, .view = downButton, .read = Seen::y,
         .from = button, .to = button + buttonAway, .duration = 0.789},
        {.what = "the caption button slides back up",
         .start = tap, .view = downButton, .read = Seen::y,
         .from = button + buttonAway, .to = button, .duration = 0.789},
    };
    for (const auto& motion : motions) expectMotion(motion);
}

TEST_F(DealMotionsTest, TheDealPicturesTurnEveryFiveSecondsFromTheSetUpAndWrap) {
    std::shared_ptr<GroupPurchaseDetailViewController> screen;
    auto seen = [&] { return pager(*screen); };
    // Only the first turn opens the page. Each later turn is timed 5 s from the one before, so the
    // pager is read every five seconds from the set-up.
    const std::vector<TimedStep> turns = {
        {.what = "the first turn keeps the first picture and moves the next turn on",
         .start = [&] { screen = openDeal(); }, .seen = seen,
         .before = "page at 0, dot 0, next 0", .after = "page at 0, dot 0, next 1", .at = 5.0},
        {.what = "the second turn shows the second picture",
         .seen = seen, .before = "page at 0, dot 0, next 1", .after = "page at 320, dot 1, next 2", .at = 5.0},
        {.what = "the third turn shows the last picture",
         .seen = seen, .before = "page at 320, dot 1, next 2", .after = "page at 640, dot 2, next 3", .at = 5.0},
        {.what = "after the last picture the first again",
         .seen = seen, .before = "page at 640, dot 2, next 3", .after = "page at 0, dot 0, next 1", .at = 5.0},
    };
    for (const auto& turn : turns) expectTimedStep(turn);
}

TEST_F(DealMotionsTest, ThePhonePanelWaitsThenSlidesBelowTheScreenEasingOut) {
    std::shared_ptr<GroupPurchaseDetailViewController> screen;
    // Each button of the panel on a deal page of its own.
    auto slideBy = [&](const std::string& button, void (GroupPurchaseDetailViewController::*action)(Button&)) {
        // Each motion opens its own deal page and calls the action with the share button as
        // sender. The panel's y then goes from 568 to 548 after a 0.2 s delay, over 0.2 s, easing
        // out.
        return NamedMotion{.what = button + ": the panel slides under the application frame",
                           .start = [&screen, this, action] {
                               screen = openDeal();
                               ((*screen).*action)(*screen->shareButton);
                           },
                           .view = [&screen]() -> const View& { return *screen->phoneView; },
                           .read = Seen::y, .from = 568, .to = 548,
                           .delay = 0.2, .duration = 0.2, .curve = AnimationOptionCurveEaseOut};
    };
    expectMotion(slideBy("cancel", &GroupPurchaseDetailViewController::cancel));
    expectMotion(slideBy("call", &GroupPurchaseDetailViewController::callPhone));
}

}  // namespace
