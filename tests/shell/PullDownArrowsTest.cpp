#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"
#include "salon/SelfservicePartnerMenus.h"
#include "shell/HalfTurn.h"
#include "shell/PartnerBaseTableViewController.h"
#include "shell/PullDownMenus.h"
#include "shell/TTPickerView.h"
#include "support/MotionReading.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

constexpr double kHalfTurn = std::numbers::pi;

// A step of a pull-down that moves no arrow on its way: before the act the arrow reads `before`,
// right after it `after`, with nothing moving it.
struct AtOnce {
    std::string what;
    std::function<void()> start;
    std::function<const View&()> view;
    double before = 0;
    double after = 0;
};

void expectAtOnce(const AtOnce& step) {
    SCOPED_TRACE(step.what);
    EXPECT_NEAR(Seen::turn(step.view()), step.before, 1e-9) << "before";
    step.start();
    const View& arrow = step.view();
    EXPECT_NEAR(Seen::turn(arrow), step.after, 1e-9) << "at once";
    EXPECT_FALSE(arrow.presentationAnimation()) << "nothing on its way";
}

using Step = std::variant<NamedMotion, AtOnce>;

void expectSteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (const auto* motion = std::get_if<NamedMotion>(&step)) {
            expectMotion(*motion);
        } else {
            expectAtOnce(std::get<AtOnce>(step));
        }
    }
}

std::function<const View&()> seen(const std::shared_ptr<ImageView>& arrow) {
    return [arrow]() -> const View& { return *arrow; };
}

// An arrow's half turn in its 0.2 s, from `from`; no start: it turns with the step before.
NamedMotion turn(std::string what, std::function<void()> start, const std::shared_ptr<ImageView>& arrow,
                 double from) {
    return NamedMotion{.what = std::move(what),
                       .start = std::move(start),
                       .view = seen(arrow),
                       .read = Seen::turn,
                       .from = from,
                       .to = from + kHalfTurn,
                       .duration = 0.2};
}

class PullDownArrowsTest : public QuorviTest {
  protected:
    // The filtered lists' base with a bar of its own: only the arrows matter here.
    std::shared_ptr<PartnerBaseTableViewController> list(
        PartnerBaseTableViewController::PullDownStyle style) {
        auto screen = std::make_shared<PartnerBaseTableViewController>();
        screen->pullDownStyle = style;
        screen->loadViewIfNeeded();
        // As the lists do at load: an "all" row in each menu at least.
        screen->initAddress();
        screen->initCategory();
        for (auto* arrow : {&screen->addressImage, &screen->categoryImage, &screen->sortImage}) {
            *arrow = std::make_shared<ImageView>(Rect{0, 0, 10, 6});
            screen->view()->addSubview(*arrow);
        }
        return screen;
    }

    std::shared_ptr<Button> sender = std::make_shared<Button>();
    Button& button = *sender;
};

// The merchant, deal, coupon, salon and cinema lists: the open menu's arrow turns over, turns on
// back to rest when its menu closes, and the others come to rest at once.
TEST_F(PullDownArrowsTest, TheFilteredListsTurnTheOpenArrowOverAndOnBackToRest) {
    auto screen = list({});
    auto& s = *screen;
    auto area = [&] { s.areaButtonAction(button); };
    auto sort = [&] { s.sortButtonAction(button); };
    auto beside = [&] { s.transparentViewPressed(); };
    EXPECT_EQ(PullDownMenus::kArrowTurnDuration, 0.2);
    expectSteps({
        turn("the area menu opens: its arrow turns over", area, s.addressImage, 0),
        AtOnce{"the sort button switches the menu: the area arrow rests at once", sort, seen(s.addressImage),
               kHalfTurn, 0},
        turn("and the sort arrow turns over", nullptr, s.sortImage, 0),
        turn("the sort button again closes it: its arrow turns on to rest", sort, s.sortImage, kHalfTurn),
        AtOnce{"a close with no menu open leaves the resting arrow at rest", [&] { s.hidePullDownMenu(); },
               seen(s.sortImage), 2 * kHalfTurn, 2 * kHalfTurn},
        turn("the sort menu opens again: its arrow turns over from rest", sort, s.sortImage, 0),
        // A fresh district list hides the picker alone; the arrow of the menu stays over.
        AtOnce{"the menu opened again under its turned arrow leaves it turned",
               [&] {
                   s.pickerView->setHidden(true);
                   sort();
               },
               seen(s.sortImage), kHalfTurn, kHalfTurn},
        turn("a tap beside the menu closes it: its arrow turns on to rest", beside, s.sortImage, kHalfTurn),
    });
    for (const auto& arrow : {s.addressImage, s.categoryImage, s.sortImage})
        EXPECT_FALSE(standsTurnedOver(*arrow)) << "all point down with no menu open";
}

// The Around me filters and the salon step list: opening turns the arrow over as above, closing
// sets every arrow at rest at once.
TEST_F(PullDownArrowsTest, AroundMeAndTheSalonStepListTurnTheArrowOverAndSetItBackAtOnce) {
    auto screen = list({.arrowsRestAtOnceOnClose = true});
    auto& s = *screen;
    auto category = [&] { s.categoryButtonAction(button); };
    expectSteps({
        turn("the category menu opens: its arrow turns over", category, s.categoryImage, 0),
        AtOnce{"closing sets it at rest at once", [&] { s.transparentViewPressed(); }, seen(s.categoryImage),
               kHalfTurn, 0},
    });

    auto screenView = std::make_shared<View>(Rect{0, 0, 320, 568});
    auto pageView = std::make_shared<View>(Rect{0, 0, 320, 504});
    auto salons = SelfservicePartnerMenus::install(*pageView, *screenView, 141, [] {});
    auto& m = *salons;
    auto area = [&] { m.areaButtonAction(button); };
    auto sort = [&] { m.sortButtonAction(button); };
    expectSteps({
        turn("the salon area menu opens: its arrow turns over", area, m.addressImage, 0),
        AtOnce{"the sort button switches the menu: the area arrow rests at once", sort, seen(m.addressImage),
               kHalfTurn, 0},
        turn("and the sort arrow turns over", nullptr, m.sortImage, 0),
        AtOnce{"the sort button again closes it: its arrow rests at once", sort, seen(m.sortImage), kHalfTurn,
               0},
        turn("the sort menu opens again from rest", sort, m.sortImage, 0),
        AtOnce{"the dimming button closes it at once", [&] { m.pickViewMask(button); }, seen(m.sortImage),
               kHalfTurn, 0},
    });
}

}  // namespace
