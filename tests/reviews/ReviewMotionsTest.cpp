/*
 * Checks, on the virtual clock, when review screens close after an AddComment answer, how long
 * their toasts stay, and when a zoomed photo springs back after a drag. Each timed step's start
 * presents a screen, types and sends, then waits for the request count to rise by one and the
 * answer to be taken in. Its seen text is compared with before and after around its at time. All
 * steps share one navigation container and run in order, so a later step first waits out the
 * earlier one's toasts and closing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/kits/Toast.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "reviews/CreatCommentViewController.h"
#include "reviews/ImgShowViewController.h"
#include "reviews/MRImgShowView.h"
#include "reviews/PreCommentViewController.h"
#include "reviews/ReviewTest.h"
#include "support/HarnessAnswer.h"
#include "support/MotionReading.h"

using namespace platform;
using namespace quorvi;

namespace {

// What the review screens do in time: a row per timed change (a close, a toast's stay), read
// just before and at its time; and the rule that zooms a dragged photo back.
class ReviewMotionsTest : public ReviewTest {
  protected:
    // The action name used both for request counts and for the harness's canned answers.
    static constexpr const char* kAdd = "AddComment";

    void SetUp() override {
        ReviewTest::SetUp();
        logIn();
    }
    // The toasts on screen, one text after the other.
    static std::string toasts() {
        std::string texts;
        // Texts are joined with " | " in the order visibleToasts gives. "no toast" stands for
        // none, so an expected string is never empty.
        for (const auto& toast : Toast::visibleToasts()) texts += (texts.empty() ? "" : " | ") + toast->text();
        return texts.empty() ? "no toast" : texts;
    }
    // The merchant entry shown over a screen, as the review list shows it, with a text typed.
    std::shared_ptr<PreCommentViewController> presentEntry() {
        auto entry = std::make_shared<PreCommentViewController>();
        entry->partnerId = 1001;
        entry->partnerName = "蜀香源火锅";
        navigation->presentViewController(entry, false);
        pump();
        driver->type(By::outlet("commentTextView"), "好吃");
        return entry;
    }
    // Taps the send button and lets the review's answer arrive.
    void send(const std::string& button) {
        // The count is taken before the tap, so waitFor waits for this send's request and not an
        // earlier one.
        const size_t before = requestCount(kAdd);
        driver->tap(By::text(button));
        waitFor(kAdd, before + 1);
    }
    static std::string shown(const ViewController& screen) {
        // Any appearance other than Appeared or Disappearing reads "not shown".
        switch (screen.appearance()) {
            case ViewController::Appearance::Appeared:
                return "shown";
            case ViewController::Appearance::Disappearing:
                return "closing";
            default:
                return "not shown";
        }
    }
};

TEST_F(ReviewMotionsTest, ASentMerchantReviewClosesItsEntryHalfASecondLaterAndToastsForASecond) {
    std::shared_ptr<PreCommentViewController> entry;
    server.answerJson(kAdd, Json{{"result", "1"}});
    const std::vector<TimedStep> steps = {
        {.what = "the entry shown over the list closes 0.5 s after the review is taken",
         .start = [&] {
             entry = presentEntry();
             send("发表");
         },
         .seen = [&] { return shown(*entry); }, .before = "shown", .after = "closing", .at = 0.5},
        {.what = "its toast says so for 1 s",
         .start = [&] {
             // The 2 s pause lets the first step's toast and closing finish before a fresh entry
             // is presented.
             advance(2);
             entry = presentEntry();
             send("发表");
         },
         .seen = toasts, .before = "发表成功", .after = "no toast", .at = 1.0},
    };
    // The steps run one after another and share `entry`, which each start replaces.
    for (const auto& step : steps) expectTimedStep(step);

    advance(2);
    // A 500 answer with a plain-text body makes the send fail on the way.
    server.answer(kAdd, HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    expectTimedStep({.what = "a review lost on the way toasts for 2 s and the entry stays",
                     .start = [&] {
                         entry = presentEntry();
                         send("发表");
                     },
                     .seen = [&] { return toasts() + ", entry " + shown(*entry); },
                     .before = "网络不给力！, entry shown",
                     .after = "no toast, entry shown",
                     .at = 2.0});
}

TEST_F(ReviewMotionsTest, ASentUsedItemReviewToastsForTwoSeconds) {
    server.answerJson(kAdd, Json{{"result", "1"}});
    // The review text and price are filled so the form's checks pass before sending.
    auto review = std::make_shared<CreatCommentViewController>();
    expectTimedStep({.what = "the used item's review says it is taken for 2 s",
                     .start = [&] {
                         show(review);
                         driver->type(By::outlet("commentTextView"), "服务很好，菜品新鲜，下次再来");
                         driver->type(By::outlet("averagepriceField"), "88");
                         send("点评");
                     },
                     .seen = toasts,
                     .before = "点评成功！",
                     .after = "no toast",
                     .at = 2.0});
}

// A zoomed photo dragged further than 1.8 screen heights down, or less than half one, zooms back.
TEST_F(ReviewMotionsTest, AZoomedPhotoDraggedOutsideItsMiddleZoomsBack) {
    auto viewer = std::make_shared<ImgShowViewController>(
        std::vector<std::shared_ptr<Image>>{Image::filled({320, 480}, Color::white()),
                                            Image::filled({320, 480}, Color::black())},
        0);
    navigation->presentViewController(viewer, false);
    pump();
    auto zoom = viewer->pager->zoomView();
    // Rest positions are given as fractions of the pager's height h.
    const double h = viewer->pager->frame().height();
    struct Case {
        int rest;  // in hundredths of the screen's height
        double zoomed;
    };
    // The boundary cases around 0.5h and 1.8h: 49 and 181 hundredths zoom back to 1, while 50, 100
    // and 180 keep 3. Both bounds count as inside.
    for (const Case& c : {Case{49, 1}, Case{50, 3}, Case{100, 3}, Case{180, 3}, Case{181, 1}, Case{200, 1}}) {
        SCOPED_TRACE(testing::Message() << "at rest " << c.rest << " hundredths of the height down");
        const double y = c.rest / 100.0 * h;
        // Each case starts again from zoom 3 at offset h, so no state carries over from the
        // previous case.
        zoom->setZoomScale(3);
        zoom->setContentOffset({0, h});
        // dragTo reports whether the drag happened; if not, the case stops here.
        ASSERT_TRUE(zoom->dragTo({0, y}));
        // The pause gives any zoom-back time to finish.
        advance(0.5);
        EXPECT_DOUBLE_EQ(zoom->zoomScale(), c.zoomed);
        if (c.zoomed > 1) {
            EXPECT_DOUBLE_EQ(zoom->contentOffset().y, y) << "it rests where the finger left it";
        }
    }
}

}  // namespace
