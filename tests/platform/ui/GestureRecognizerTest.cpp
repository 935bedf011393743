/*
 * Checks how touches are shared between views and gesture recognisers under a clock that only
 * moves when the tests call advance. A TouchLog view at window y 100 records the raw touch hooks
 * it gets. attach puts a recogniser on that view whose target logs its name, plus " began" or "
 * changed" for those states. The tests cover recognisers that must wait for another to fail, and
 * recognisers that take touches away from the view, which then sees "cancelled". They also cover
 * swipes, long presses, buttons taking precedence, disabled or removed recognisers, pinches from
 * UiDriver and per-view layer shadows.
 */
#include <gtest/gtest.h>

#include "platform/testing/UiDriver.h"
#include "platform/testing/UiDriverError.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayerShadow.h"
#include "platform/ui/LongPressGestureRecognizer.h"
#include "platform/ui/PinchGestureRecognizer.h"
#include "platform/ui/SwipeGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// Logs the raw touches it gets, as a custom view overriding the hooks would.
class TouchLog : public View {
  public:
    using View::View;
    // Only began and ended record a location, taken from the first touch.
    void touchesBegan(const Touches& t) override { log.push_back("began " + where(t)); }
    void touchesMoved(const Touches&) override { log.push_back("moved"); }
    void touchesEnded(const Touches& t) override { log.push_back("ended " + where(t)); }
    void touchesCancelled(const Touches&) override { log.push_back("cancelled"); }
    std::string where(const Touches& t) const {
        // The point is converted into this view's own coordinates and cut to whole numbers: window
        // (10,110) becomes (10,10) because the view sits at y 100.
        Point p = t.front().locationInView(this);
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    std::vector<std::string> log;
};

class GestureRecognizerTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>(Rect{0, 0, 320, 480});
        window->makeKeyAndVisible();
        // The view covers window y 100..300, so window y minus 100 gives the view's y.
        view = std::make_shared<TouchLog>(Rect{0, 100, 320, 200});
        window->addSubview(view);
    }
    // The target captures log by reference, so the vector must stay alive for as long as the
    // recogniser can fire. Any state other than Began or Changed, such as the final recognised
    // one, logs the bare name.
    template <class R>
    std::shared_ptr<R> attach(std::vector<std::string>& log, const std::string& name) {
        auto r = std::make_shared<R>();
        r->addTarget({}, [&log, name](GestureRecognizer& g) {
            log.push_back(name + (g.state() == GestureState::Began     ? " began"
                                  : g.state() == GestureState::Changed ? " changed"
                                                                       : ""));
        });
        view->addGestureRecognizer(r);
        return r;
    }
    std::shared_ptr<Window> window;
    std::shared_ptr<TouchLog> view;
};

TEST_F(GestureRecognizerTest, TouchHooksGetLocationsInTheirOwnCoordinates) {
    // Moves log no location; ended at window (30,130) reads (30,30) in the view.
    window->touchDown({10, 110});
    window->touchMove({20, 120});
    window->touchUp({30, 130});
    EXPECT_EQ(view->log, (std::vector<std::string>{"began 10,10", "moved", "ended 30,30"}));
}

TEST_F(GestureRecognizerTest, DoubleTapWinsOverSingleTapThatRequiresItToFail) {
    std::vector<std::string> fired;
    auto single = attach<TapGestureRecognizer>(fired, "single");
    auto twice = attach<TapGestureRecognizer>(fired, "double");
    twice->setNumberOfTapsRequired(2);
    // The single tap may fire only once the double tap has failed.
    single->requireGestureRecognizerToFail(twice);

    // One tap: the single tap waits until the double tap has given up.
    window->tap({100, 150});
    EXPECT_TRUE(fired.empty());
    // The double tap gives up between 0.34 and 0.36 seconds after the tap, and only then does the
    // waiting single tap fire.
    advance(0.34);
    EXPECT_TRUE(fired.empty());
    advance(0.02);
    EXPECT_EQ(fired, (std::vector<std::string>{"single"}));
    // Once recognised, the recogniser goes back to Possible.
    EXPECT_EQ(single->state(), GestureState::Possible) << "ready for the next gesture";

    // Two quick taps: only the double tap.
    fired.clear();
    window->tap({100, 150});
    // The second tap comes 0.2 seconds later and about 2 points away, close enough in time and
    // place to count as a double tap.
    advance(0.2);
    window->tap({102, 151});
    advance(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"double"}));
    // The second tap took the touches away from the view; the first reached it whole.
    EXPECT_EQ(view->log.back(), "cancelled");

    // Two taps too far apart in time are two single taps.
    fired.clear();
    window->tap({100, 150});
    // A 0.5 second gap is longer than the double tap waits, so each tap ends up as a single.
    advance(0.5);
    window->tap({100, 150});
    advance(0.5);
    EXPECT_EQ(fired, (std::vector<std::string>{"single", "single"}));
}

TEST_F(GestureRecognizerTest, TapFailsWhenTheFingerWanders) {
    std::vector<std::string> fired;
    attach<TapGestureRecognizer>(fired, "tap");
    window->touchDown({100, 150});
    // A 20 point move fails the tap before the finger lifts.
    window->touchMove({100, 170});
    window->touchUp({100, 170});
    advance(1);
    EXPECT_TRUE(fired.empty());
    // The view still gets its ended touch, at window y 170 minus 100.
    EXPECT_EQ(view->log.back(), "ended 100,70") << "a failed recogniser leaves the touches to the view";
}

TEST_F(GestureRecognizerTest, SwipeRecognisesOnlyItsDirections) {
    std::vector<std::string> fired;
    auto swipe = attach<SwipeGestureRecognizer>(fired, "swipe");
    struct Case {
        Point from, to;
        // A bit mask of SwipeDirection values; one recogniser is reused and its directions are
        // reset for each case.
        unsigned direction;
        bool recognised;
    } cases[] = {
        {{50, 150}, {200, 150}, SwipeDirectionRight, true},
        {{200, 150}, {50, 150}, SwipeDirectionRight, false},
        {{200, 150}, {50, 150}, SwipeDirectionLeft | SwipeDirectionRight, true},
        {{50, 150}, {80, 150}, SwipeDirectionRight, false},   // too short
        {{50, 150}, {150, 250}, SwipeDirectionRight, false},  // diagonal
        {{100, 280}, {100, 110}, SwipeDirectionUp, true},
        {{100, 110}, {100, 280}, SwipeDirectionUp, false},
    };
    for (const auto& c : cases) {
        fired.clear();
        swipe->setDirection(c.direction);
        // Short strokes, such as the 30 point case, and diagonal ones, such as 100 across and 100
        // down, are expected to fail.
        window->swipe(c.from, c.to);
        EXPECT_EQ(!fired.empty(), c.recognised) << c.from.description() << " -> " << c.to.description();
    }
    // A slow drag is not a swipe.
    fired.clear();
    swipe->setDirection(SwipeDirectionRight);
    window->touchDown({50, 150});
    // Holding for 0.6 seconds before moving makes the stroke too slow, however long it is.
    advance(0.6);
    window->touchMove({200, 150});
    window->touchUp({200, 150});
    EXPECT_TRUE(fired.empty());
}

TEST_F(GestureRecognizerTest, RightSwipeOnAnAncestorReachesThroughSubviews) {
    std::vector<std::string> fired;
    auto swipe = std::make_shared<SwipeGestureRecognizer>();
    swipe->addTarget({}, [&](GestureRecognizer& g) {
        // Reports where the finger is in view coordinates; the view's x origin is 0, so this
        // equals window x.
        fired.push_back("back at " + std::to_string(static_cast<int>(g.locationInView(view.get()).x)));
    });
    // The recogniser sits on the window, yet the stroke starts over the view and still reaches it.
    window->addGestureRecognizer(swipe);
    window->swipe({20, 200}, {220, 200});
    // Recognised as soon as the stroke is long enough (the first step of the swipe).
    EXPECT_EQ(fired, (std::vector<std::string>{"back at 60"}));
    // Recognising takes the touches from the view, which sees them cancelled.
    EXPECT_EQ(view->log.back(), "cancelled");
}

TEST_F(GestureRecognizerTest, LongPressBeginsAfterItsDurationAndFollowsTheFinger) {
    std::vector<std::string> fired;
    auto tap = attach<TapGestureRecognizer>(fired, "tap");
    // Tap and long press share the same view.
    attach<LongPressGestureRecognizer>(fired, "press");
    window->touchDown({100, 150});
    // Nothing at 0.49 seconds; the press begins at 0.5 while the finger is still down.
    advance(0.49);
    EXPECT_TRUE(fired.empty());
    advance(0.01);
    EXPECT_EQ(fired, (std::vector<std::string>{"press began"}));
    window->touchMove({120, 150});
    window->touchUp({120, 150});
    // The move gives changed and the lift gives the final, bare state.
    EXPECT_EQ(fired, (std::vector<std::string>{"press began", "press changed", "press"}));
    // The tap lost the touches to the press and is back in Possible.
    EXPECT_EQ(tap->state(), GestureState::Possible);

    // Lifting early is a tap, not a press.
    fired.clear();
    window->touchDown({100, 150});
    advance(0.2);
    // Lifting at 0.2 seconds, before the press duration, fails the press; the tap fires once its
    // wait is over.
    window->touchUp({100, 150});
    advance(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"tap"}));
}

TEST_F(GestureRecognizerTest, TapOnAButtonGoesToTheButtonNotTheScreensTapRecogniser) {
    std::vector<std::string> fired;
    attach<TapGestureRecognizer>(fired, "end editing");
    // In window coordinates the button spans x 10..110 and y 110..150, so (20,120) hits it and
    // (200,250) hits only the view.
    auto button = std::make_shared<Button>(Rect{10, 10, 100, 40});
    view->addSubview(button);
    button->addAction([&](Control&) { fired.push_back("button"); }, ControlEvents::TouchUpInside);
    window->tap({20, 120});
    window->tap({200, 250});
    EXPECT_EQ(fired, (std::vector<std::string>{"button", "end editing"}));
}

TEST_F(GestureRecognizerTest, DisabledOrDetachedRecognisersDoNothing) {
    std::vector<std::string> fired;
    auto tap = attach<TapGestureRecognizer>(fired, "tap");
    // A disabled recogniser ignores the tap, and the view gets the touches.
    tap->setEnabled(false);
    window->tap({100, 150});
    tap->setEnabled(true);
    view->removeGestureRecognizer(tap);
    // Removing a recogniser clears its view.
    EXPECT_EQ(tap->view(), nullptr);
    window->tap({100, 150});
    EXPECT_TRUE(fired.empty());
    // Each of the two taps gives the view one began and one ended, 4 entries in all.
    EXPECT_EQ(view->log.size(), 4u);
}

TEST_F(GestureRecognizerTest, APinchComesWholeFromTheDriverAndOneFingerIsNoPinch) {
    std::vector<std::string> log;
    auto pinch = attach<PinchGestureRecognizer>(log, "pinch");
    std::vector<double> scales;
    // A second target on the same recogniser records the scale at each firing: 1 when it begins,
    // then the final 2.5.
    pinch->addTarget({}, [&scales](GestureRecognizer& g) { scales.push_back(static_cast<PinchGestureRecognizer&>(g).scale()); });
    // Inside the view the center of inner is (100+20, 50+20) = (120,70), which is where the pinch
    // is expected to be reported.
    auto inner = std::make_shared<View>(Rect{100, 50, 40, 40});
    view->addSubview(inner);
    UiDriver driver(window);
    inner->setAccessibilityIdentifier("inner");
    driver.pinch(By::identifier("inner"), 2.5);
    EXPECT_EQ(log, (std::vector<std::string>{"pinch began", "pinch changed", "pinch"}));
    EXPECT_EQ(scales, (std::vector<double>{1, 2.5, 2.5}));
    EXPECT_EQ(pinch->state(), GestureState::Possible) << "ready for the next pinch";
    EXPECT_EQ(pinch->locationInView(view.get()), (Point{120, 70}));

    log.clear();
    // One finger dragging across the view never starts a pinch.
    window->touchDown({10, 110});
    window->touchMove({60, 110});
    window->touchUp({90, 110});
    EXPECT_TRUE(log.empty());

    // With the only pinch recogniser disabled, the driver refuses to pinch and throws.
    pinch->setEnabled(false);
    EXPECT_THROW(driver.pinch(By::identifier("inner"), 2), UiDriverError) << "nothing there takes a pinch";
}

TEST_F(GestureRecognizerTest, ALayerShadowStaysWithItsViewOnly) {
    auto other = std::make_shared<View>(Rect{0, 0, 10, 10});
    // A view with no shadow set reads as empty.
    EXPECT_FALSE(LayerShadow::of(*view));
    const LayerShadow gray{.color = Color::gray(), .offset = {0, 0}, .opacity = 0.7, .radius = 2};
    LayerShadow::set(*view, gray);
    EXPECT_EQ(LayerShadow::of(*view), gray);
    // Setting a shadow on one view does not give one to any other view.
    EXPECT_FALSE(LayerShadow::of(*other));
    // A second set replaces the whole shadow: the color left out here is expected to read as
    // black, not the earlier gray.
    LayerShadow::set(*view, LayerShadow{.offset = {0, 5}, .opacity = 0.7, .radius = 3});
    EXPECT_EQ(LayerShadow::of(*view)->offset, (Size{0, 5}));
    EXPECT_EQ(LayerShadow::of(*view)->color, Color::black());
}

}  // namespace
