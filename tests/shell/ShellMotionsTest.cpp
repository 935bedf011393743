/*
 * Checks the shell's named animations by listing them as NamedMotion records and handing each, in
 * list order, to expectMotion, which the test's name says reads the view halfway through its time.
 * The fixture makes a 320x568 key window and an AppDelegate that holds it and a navigation
 * controller over a blank root, then installs that delegate on the shared application. The records
 * share state (the picker, the toast, the guide and the pages), so a record can rely on what an
 * earlier one left behind. For example, the picker's three steps chain their values 0.1 to 1.05,
 * 1.05 to 0.95, then 0.95 to 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "shell/AppDelegate.h"
#include "shell/NewfeatureViewController.h"
#include "shell/TTGuideView.h"
#include "shell/TTPickerView.h"
#include "support/MotionReading.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// The application delegate over a window of its own, where the shared views find it.
class ShellMotionsTest : public QuorviTest {
  protected:
    // The base set-up runs first, and the window is made key before the delegate receives it.
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        window->makeKeyAndVisible();
        app = std::make_shared<AppDelegate>();
        app->setWindow(window);
        app->setNavigationController(std::make_shared<NavigationController>(std::make_shared<ViewController>()));
        // The delegate is registered last, so it already has its window and navigation controller
        // when the views look it up.
        Application::sharedApplication().setDelegate(app);
    }
    void TearDown() override {
        // The delegate is released before the window it holds, and the base tear-down runs last.
        app.reset();
        window.reset();
        QuorviTest::TearDown();
    }

    std::shared_ptr<Window> window;
    std::shared_ptr<AppDelegate> app;
};

TEST_F(ShellMotionsTest, EachNamedMotionIsSeenHalfWayThroughItsTime) {
    std::shared_ptr<View> toast;
    // The picker is added hidden and pumped, so a later setHidden(false) starts its show motion.
    auto picker = std::make_shared<TTPickerView>(Rect{0, 87, 320, 265});
    window->addSubview(picker);
    picker->setHidden(true);
    pump();
    std::shared_ptr<TTGuideView> guide;
    std::shared_ptr<NewfeatureViewController> pages;
    // The picker exists from the start and is captured by value. The guide is created only inside
    // a start step, so it is captured by reference and read after that step has run.
    auto seenPicker = [picker]() -> const View& { return *picker; };
    auto seenGuide = [&guide]() -> const View& { return *guide; };

    // The new-feature pages shown afresh, at their last page, and started.
    auto startFromPages = [&] {
        // Each call builds a fresh controller, so both zoom records start from pages that have not
        // yet been started.
        pages = std::make_shared<NewfeatureViewController>();
        window->setRootViewController(pages);
        pump();
        for (const auto& view : pages->view()->subviews()) {
            // With a 320-point window, an offset of 960 is three widths, which is the page at
            // index 3.
            if (auto strip = std::dynamic_pointer_cast<ScrollView>(view)) strip->setContentOffset({960, 0});
        }
        // The start button is found by its visible text; tapping it is what begins the zoom.
        UiDriver(window).tap(By::text("开始体验"));
    };
    // The zoom to twice the pages' size, read in one direction.
    auto zoom = [&](std::string what, NamedMotion::Reading read) {
        return NamedMotion{.what = std::move(what),
                           .start = startFromPages,
                           .view = [&pages]() -> const View& { return *pages->view(); },
                           .read = read,
                           .from = 1,
                           .to = 2,
                           .duration = 0.5,
                           .then = [&] { return window->rootViewController() == app->navigationController(); }};
    };

    const std::vector<NamedMotion> motions = {
        zoom("starting the application from the new-feature pages zooms them to twice their width in 0.5 s",
             Seen::scaleX),
        zoom("and to twice their height", Seen::scaleY),
        {.what = "the network toast stays 2.0 s, then fades out over 0.5 s and leaves",
         .start =
             [&] {
                 // Status 0 is posted through the delegate. The toast is then taken to be the
                 // window's frontmost subview, so nothing else may be added to the window in
                 // between.
                 app->printF(Notification{"NetworkStatusChanged", nullptr, Json{{"status", 0}}});
                 toast = window->subviews().back();
             },
         .view = [&toast]() -> const View& { return *toast; },
         .read = Seen::alpha,
         .from = 1,
         .to = 0,
         .delay = 2.0,
         .duration = 0.5,
         .then = [&toast] { return toast->superview() == nullptr; }},
        {.what = "the drop-down picker shows squeezed to a tenth and grows to 1.05 of its height",
         .start = [picker] { picker->setHidden(false); },
         .view = seenPicker,
         .read = Seen::scaleY,
         .from = 0.1,
         .to = 1.05,
         .duration = 0.15},
        {.what = "then shrinks to 0.95", .view = seenPicker, .read = Seen::scaleY, .from = 1.05, .to = 0.95,
         .duration = 0.1},
        {.what = "then comes to its own height", .view = seenPicker, .read = Seen::scaleY, .from = 0.95, .to = 1,
         .duration = 0.1},
        {.what = "shown again, it keeps its width while it is squeezed and grows",
         .start =
             [picker] {
                 // Hiding and showing again reruns the show on the same picker. Reading scaleX
                 // from 1 to 1 checks that only the height is squeezed.
                 picker->setHidden(true);
                 picker->setHidden(false);
             },
         .view = seenPicker,
         .read = Seen::scaleX,
         .from = 1,
         .to = 1,
         .duration = 0.15},
        {.what = "the first-run guide fades in over 0.35 s",
         .start =
             [&] {
                 app->showGuide();
                 // The guide is taken to be the frontmost subview once showGuide returns; the cast
                 // gives null if that view is not a TTGuideView.
                 guide = std::dynamic_pointer_cast<TTGuideView>(window->subviews().back());
             },
         .view = seenGuide,
         .read = Seen::alpha,
         .from = 0,
         .to = 1,
         .duration = 0.35},
        {.what = "entering fades the guide out over 0.35 s and takes it away",
         .start =
             [&] {
                 guide->scrollView()->setContentOffset({960, 0});
                 // The tap goes to the scroll view's subview at index 4, cast to a Button, after
                 // the scroll view is moved to offset 960.
                 UiDriver(window).tap(std::dynamic_pointer_cast<Button>(guide->scrollView()->subviews().at(4)));
             },
         .view = seenGuide,
         .read = Seen::alpha,
         .from = 1,
         .to = 0,
         .duration = 0.35,
         .then = [&guide] { return guide->superview() == nullptr; }},
    };
    // The order matters: the toast, the picker and the guide records depend on the views that the
    // records before them created.
    for (const auto& motion : motions) expectMotion(motion);
}

}  // namespace
