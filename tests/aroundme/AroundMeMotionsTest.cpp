/*
 * Checks the Around me tab's animations through the harness's expectMotion. Each NamedMotion gives
 * a trigger, the view to sample, the reading (x position or turn), the start and end values and
 * the duration. The underline test waits for each part's request to finish before the next slide,
 * so the next slide starts from a settled tab. The arrow test checks that opening a menu animates
 * its arrow, while closing the menu, or leaving the tab with a menu open, puts the arrow back to
 * identity with no animation left on it.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "aroundme/AroundMeTest.h"
#include "aroundme/AroundMeViewController.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"
#include "support/MotionReading.h"

using namespace platform;
using namespace quorvi;

namespace {

using AroundMeMotionsTest = AroundMeViewControllerTest;

// The underline under the part buttons slides in 0.5 s to the part asked for.
TEST_F(AroundMeMotionsTest, TheUnderlineSlidesToThePartShown) {
    open();
    auto& underline = *tab->barView;
    // Builds one 0.5 s slide of the underline's x. The view is captured by reference, so every
    // sample reads the tab's own bar view.
    auto slide = [&](const char* what, const char* button, double from, double to) {
        return NamedMotion{.what = what,
                           .start = [this, button] { driver->tap(By::text(button)); },
                           .view = [&underline]() -> const View& { return underline; },
                           .read = Seen::x,
                           .from = from,
                           .to = to,
                           .duration = 0.5};
    };
    // The deals answer is queued before the tap, so the request the tap sends finds it. waitFor
    // then lets that load end before the slide back begins.
    server.answerJson(kDeals, aroundMeDeals(2));
    expectMotion(slide("to the deals", "团购", AroundMeViewController::kMerchantMark,
                       AroundMeViewController::kDealMark));
    waitFor(kDeals);
    server.answerJson(kMerchants, aroundMeMerchants(1, 3, true));
    expectMotion(slide("back to the merchants", "商户", AroundMeViewController::kDealMark,
                       AroundMeViewController::kMerchantMark));
    waitFor(kMerchants);
}

// A filter's arrow turns over in 0.2 s as its menu opens; closing sets every arrow at rest at once.
TEST_F(AroundMeMotionsTest, AFilterArrowTurnsOverAsItsMenuOpensAndRestsAtOnceAsItCloses) {
    open();
    // Half a turn in radians, so the open arrow ends rotated by pi.
    const double half = std::numbers::pi;
    auto& arrow = *tab->addressImage;
    expectMotion(NamedMotion{.what = "the area menu opens",
                             .start = [this] { driver->tap(tab->areaButton); },
                             .view = [&arrow]() -> const View& { return arrow; },
                             .read = Seen::turn,
                             .from = 0,
                             .to = half,
                             .duration = 0.2});
    // A second tap on the same button closes the menu. The presentation values are read so that a
    // turn still running would show.
    driver->tap(tab->areaButton);
    EXPECT_EQ(arrow.presentationTransform(), Transform::identity()) << "at rest as soon as it closes";
    EXPECT_FALSE(arrow.presentationAnimation());

    // Leaving the tab with a menu open closes it the same way.
    driver->tap(tab->sortButton);
    // After the 0.2 s turn the model transform holds half a turn. The identity seen after show
    // must therefore come from leaving the tab, not from an unfinished turn.
    advance(0.2);
    EXPECT_EQ(tab->sortImage->transform(), Transform::rotate(half));
    show(std::make_shared<BaseViewController>());
    EXPECT_EQ(tab->sortImage->presentationTransform(), Transform::identity());
    EXPECT_FALSE(tab->sortImage->presentationAnimation());
}

}  // namespace
