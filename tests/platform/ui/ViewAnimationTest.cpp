/*
 * Checks how views animate. A change made inside View::animate sets the model value (frame,
 * transform, alpha, bounds) at once. The presentation accessors instead report the value seen on
 * its way, at the moment the clock has reached through advance. Completions run only when that
 * clock reaches an animation's end, so chained animations start one after another. The last two
 * tests check the quorvi motion and timed-step readings themselves: they feed them wrong motions
 * and count the failures through failuresOf.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/RunLoop.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/ViewTransition.h"
#include "support/MotionReading.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// Holds no state of its own; each expected value below is tied to the seconds passed to advance
// since the animation began.
class ViewAnimationTest : public QuorviTest {};

constexpr double kPi = 3.14159265358979323846;

// The failures a reading reports, kept from the test's own.
int failuresOf(const std::function<void()>& reading) {
    testing::TestPartResultArray results;
    {
        // INTERCEPT_ONLY_CURRENT_THREAD sends each failed expectation of the reading into results
        // instead of the running test, so a reading meant to fail leaves this test passing. The
        // inner braces restore the normal reporter before the count is taken.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        reading();
    }
    // Counts each failed expectation, so a caller can demand exactly one, as the linear-curve and
    // fade cases do.
    return results.size();
}

// Where the view is seen, to within rounding of the clock's sums.
void expectSeenAt(const View& view, const Rect& expected) {
    // The presentation frame, not frame: frame already holds where an animation ends.
    const Rect seen = view.presentationFrame();
    EXPECT_NEAR(seen.origin.x, expected.origin.x, 1e-9);
    EXPECT_NEAR(seen.origin.y, expected.origin.y, 1e-9);
    EXPECT_NEAR(seen.size.width, expected.size.width, 1e-9);
    EXPECT_NEAR(seen.size.height, expected.size.height, 1e-9);
}

TEST_F(ViewAnimationTest, AMovedAnchorKeepsTheFrameWhenTheFrameIsSetAgainAndTurnsTheViewAboutIt) {
    auto page = std::make_shared<View>(Rect{0, 0, 320, 568});
    auto popup = std::make_shared<View>(Rect{10, 100, 200, 100});
    page->addSubview(popup);
    // The position stays at the old centre (110, 150), and the anchor now sits 45 of the 100
    // points down, so the top moves to 150 - 45 = 105.
    popup->setAnchorPoint({0.5, 0.45});
    EXPECT_EQ(popup->frame(), (Rect{10, 105, 200, 100})) << "the anchor keeps its place, the frame moves";
    // Setting the frame again keeps the new anchor and moves the position instead: 100 + 45 = 145,
    // which center() reports.
    popup->setFrame({10, 100, 200, 100});
    EXPECT_EQ(popup->frame(), (Rect{10, 100, 200, 100}));
    EXPECT_EQ(popup->center(), (Point{110, 145}));

    popup->setTransform(Transform::rotate(kPi / 2));
    // A quarter turn about (110, 145): the box is 100 wide and 200 tall around the anchor.
    Rect turned = popup->frame();
    // Relative to the anchor, the bounds run -100..100 across and -45..55 down. A quarter turn
    // maps (x, y) to (-y, x), giving -55..45 across and -100..100 down.
    EXPECT_NEAR(turned.origin.x, 110 - 55, 1e-9);
    EXPECT_NEAR(turned.origin.y, 145 - 100, 1e-9);
    EXPECT_NEAR(turned.size.width, 100, 1e-9);
    EXPECT_NEAR(turned.size.height, 200, 1e-9);
    // The bounds corner (0, 0) is (-100, -45) from the anchor, turned to (45, -100), which gives
    // (155, 45).
    Point corner = popup->convertPointTo({0, 0}, page.get());
    EXPECT_NEAR(corner.x, 110 + 45, 1e-9) << "the top-left corner turned clockwise";
    EXPECT_NEAR(corner.y, 145 - 100, 1e-9);
    Point back = popup->convertPointFrom(corner, page.get());
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);

    popup->setTransform(Transform::identity());
    EXPECT_EQ(popup->frame(), (Rect{10, 100, 200, 100})) << "turning back restores the frame";
    EXPECT_EQ(popup->bounds().size, (Size{200, 100}));
}

TEST_F(ViewAnimationTest, ChainedAnimationsStartEachWhenTheOneBeforeEnds) {
    auto view = std::make_shared<View>(Rect{0, 568, 320, 200});
    std::vector<std::string> steps;
    // Each completion starts the next animation, so the three run back to back: 0.25 s, then 0.05
    // s, then 0.05 s.
    View::animate(
        0.25, [&] { view->setOrigin({0, 0}); },
        [&](bool finished) {
            steps.push_back(finished ? "up" : "up cut");
            View::animate(
                0.05, [&] { view->setTransform(Transform::rotate(kPi / 20)); },
                [&](bool) {
                    steps.push_back("right");
                    View::animate(0.05, [&] { view->setTransform(Transform::identity()); },
                                  [&](bool) { steps.push_back("still"); });
                });
        });
    EXPECT_EQ(view->frame().origin.y, 0) << "changes apply at once";
    EXPECT_TRUE(steps.empty()) << "no completion before the call returns";
    // 0.24 s is just short of the first duration; the next 0.01 s reaches 0.25 and runs the first
    // completion only.
    advance(0.24);
    EXPECT_TRUE(steps.empty());
    advance(0.01);
    EXPECT_EQ(steps, (std::vector<std::string>{"up"}));
    // The nested animate has already set the model transform, though its 0.05 s has only begun.
    EXPECT_EQ(view->transform().rotation, kPi / 20);
    advance(0.05);
    advance(0.05);
    EXPECT_EQ(steps, (std::vector<std::string>{"up", "right", "still"}));
    EXPECT_EQ(View::runningAnimationCount(), 0);
}

TEST_F(ViewAnimationTest, AnAnimatedViewIsSeenOnItsWayWhileItsFrameIsAlreadyWhereItGoes) {
    auto view = std::make_shared<View>(Rect{0, 568, 320, 200});
    View::animate(0.25, [&] { view->setFrame({-320, 0, 160, 100}); });
    EXPECT_EQ(view->frame(), (Rect{-320, 0, 160, 100}));
    EXPECT_EQ(view->presentationFrame(), (Rect{0, 568, 320, 200})) << "seen where it was";
    advance(0.125);
    // At half the time each value is half way: x 0 to -320 gives -160, y 568 to 0 gives 284, width
    // 240, height 150.
    expectSeenAt(*view, {-160, 284, 240, 150});
    advance(0.125);
    EXPECT_EQ(view->presentationFrame(), view->frame());

    // A delay holds it where it was; a turn is seen turning, its box about the turned corners.
    View::animate(0.1, 0.1, AnimationOptionNone, [&] { view->setTransform(Transform::rotate(kPi / 2)); });
    advance(0.1);
    EXPECT_EQ(view->presentationTransform(), Transform::identity());
    EXPECT_EQ(view->presentationFrame(), (Rect{-320, 0, 160, 100}));
    advance(0.05);
    // Half of the turn's time gives half of the quarter turn, kPi / 4.
    EXPECT_NEAR(view->presentationTransform().rotation, kPi / 4, 1e-9);
    advance(0.05);
    EXPECT_EQ(view->presentationTransform(), view->transform());
    EXPECT_EQ(view->presentationFrame(), view->frame());
    // The 160 x 100 box turned a quarter is 100 wide.
    EXPECT_NEAR(view->presentationFrame().size.width, 100, 1e-9);
}

TEST_F(ViewAnimationTest, AFadeIsSeenOnItsWayAndTheMovingAnimationTellsItsTiming) {
    auto view = std::make_shared<View>(Rect{0, 0, 100, 100});
    // Moves the clock to 1, so begun shows the clock time at which animate was called.
    advance(1);
    View::animate(0.4, 0.2, AnimationOptionCurveEaseOut, [&] { view->setAlpha(0); });
    EXPECT_EQ(view->alpha(), 0);
    auto timing = view->presentationAnimation();
    ASSERT_TRUE(timing.has_value());
    EXPECT_DOUBLE_EQ(timing->begun, 1);
    EXPECT_NEAR(timing->delay(), 0.2, 1e-9);
    EXPECT_NEAR(timing->duration(), 0.4, 1e-9);
    EXPECT_EQ(timing->curve(), AnimationOptionCurveEaseOut);
    advance(0.2);
    EXPECT_EQ(view->presentationAlpha(), 1) << "held through the delay";
    advance(0.1);
    EXPECT_NEAR(view->presentationAlpha(), 0.75, 1e-9);
    // A turn begun now is the one that moves the view last.
    View::animate(0.1, [&] { view->setTransform(Transform::rotate(kPi)); });
    // The newest animation still moving is the one reported; with no options the curve is
    // ease-in-out.
    EXPECT_NEAR(view->presentationAnimation()->duration(), 0.1, 1e-9);
    EXPECT_EQ(view->presentationAnimation()->curve(), AnimationOptionCurveEaseInOut);
    advance(0.1);
    // At 1.4 the turn (1.3 to 1.4) has ended, but the fade, delayed 0.2 s from 1, runs from 1.2 to
    // 1.6.
    EXPECT_NEAR(view->presentationAnimation()->duration(), 0.4, 1e-9) << "the fade still moves it";
    advance(0.2);
    EXPECT_EQ(view->presentationAlpha(), 0);
    EXPECT_FALSE(view->presentationAnimation().has_value());

    view->setAlpha(0.5);
    EXPECT_EQ(view->presentationAlpha(), 0.5) << "set outside an animation: at once";
}

TEST_F(ViewAnimationTest, AnInterruptedMoveGoesOnFromWhereItIsSeenAndAChangeOutsideOneJumps) {
    auto view = std::make_shared<View>(Rect{0, 0, 100, 100});
    // Origin x goes from 0 to 100 over 0.2 s, so the centre x runs from 50 to 150.
    View::animate(0.2, [&] { view->setOrigin({100, 0}); });
    advance(0.1);
    // A turn begun now keeps to its own time and leaves the move's alone.
    View::animate(0.05, [&] { view->setTransform(Transform::rotate(kPi / 20)); });
    // At 0.15 s the turn has ended and the move is three quarters through its time.
    advance(0.05);
    EXPECT_EQ(view->presentationTransform(), Transform::rotate(kPi / 20));
    EXPECT_NEAR(view->presentationFrame().center().x, 125, 1e-9) << "three quarters of the way";
    view->setTransform(Transform::identity());
    EXPECT_EQ(view->presentationTransform(), Transform::identity()) << "set outside an animation: at once";

    // A new animation of the origin starts from the seen x of 75, not the model's 100.
    View::animate(0.1, [&] { view->setOrigin({0, 0}); });
    expectSeenAt(*view, {75, 0, 100, 100});  // it goes back from where it is seen
    advance(0.05);
    // Half of 0.1 s takes it half way from 75 to 0.
    expectSeenAt(*view, {37.5, 0, 100, 100});
    // A change outside animate replaces the running move at once.
    view->setOrigin({10, 10});
    EXPECT_EQ(view->presentationFrame(), (Rect{10, 10, 100, 100}));
}

TEST_F(ViewAnimationTest, AnAnimatedScrollOfTheContentIsSeenOnItsWayAndAPlainOneAtOnce) {
    auto pages = std::make_shared<ScrollView>(Rect{0, 0, 320, 400});
    pages->setContentSize({1280, 400});
    // The content offset is seen as the bounds origin; four pages of 320 make the content.
    View::animate(0.2, [&] { pages->setContentOffset({640, 0}); });
    EXPECT_EQ(pages->contentOffset(), (Point{640, 0}));
    EXPECT_EQ(pages->presentationBounds(), (Rect{0, 0, 320, 400}));
    ASSERT_TRUE(pages->presentationAnimation().has_value());
    EXPECT_NEAR(pages->presentationAnimation()->duration(), 0.2, 1e-9);
    advance(0.1);
    // At half of 0.2 s, the offset is half of 640.
    EXPECT_NEAR(pages->presentationBounds().origin.x, 320, 1e-9);
    EXPECT_EQ(pages->presentationFrame(), pages->frame()) << "the box stays where it is";
    // Scrolled by a finger meanwhile: seen where it is set.
    pages->setContentOffset({960, 0});
    EXPECT_EQ(pages->presentationBounds().origin, (Point{960, 0}));
    // The plain set also drops the running scroll animation.
    EXPECT_FALSE(pages->presentationAnimation().has_value());
}

TEST_F(ViewAnimationTest, CancellingATargetsDelayedCallsDropsThemAllAndNoOtherTargets) {
    auto page = std::make_shared<View>();
    auto other = std::make_shared<View>();
    std::vector<std::string> ran;
    RunLoop::main().performAfterDelay(page, 3.0, [&] { ran.push_back("hide"); });
    RunLoop::main().performAfterDelay(page, 0.1, [&] { ran.push_back("embed"); });
    RunLoop::main().performAfterDelay(other, 0.1, [&] { ran.push_back("other"); });
    advance(0.05);
    // At 0.05 s none of the three calls has run. Cancelling page's requests removes both of its
    // calls, and the 5 s that follow, past 3 s, show they never run.
    RunLoop::main().cancelPreviousPerformRequests(page.get());
    advance(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"other"}));
}

TEST_F(ViewAnimationTest, AnAddedTransitionIsHowTheNextChangeShows) {
    auto navigation = std::make_shared<NavigationController>(std::make_shared<ViewController>());
    navigation->addTransition(ViewTransition{.type = ViewTransition::Type::Reveal,
                                             .direction = ViewTransition::Direction::FromLeft,
                                             .duration = 0.2,
                                             .timing = ViewTransition::Timing::EaseInEaseOut});
    // The push is made without animation; lastTransition reports the added transition it showed
    // with, field for field.
    navigation->pushViewController(std::make_shared<ViewController>(), false);
    ASSERT_TRUE(navigation->lastTransition());
    const ViewTransition shown = *navigation->lastTransition();
    EXPECT_EQ(shown.type, ViewTransition::Type::Reveal);
    EXPECT_EQ(shown.direction, ViewTransition::Direction::FromLeft);
    EXPECT_EQ(shown.duration, 0.2);
    EXPECT_EQ(shown.timing, ViewTransition::Timing::EaseInEaseOut);
}

// The reading every screen's table of motions relies on: a motion lost, retimed or started without
// its delay fails it.
TEST_F(ViewAnimationTest, AMotionReadHalfWayFailsWhenLostRetimedOrStartedEarly) {
    auto view = std::make_shared<View>(Rect{0, 0, 100, 40});
    // grow returns a start that resets the height to 40, then animates it to 200 with the given
    // delay, or sets it at once when duration is 0.
    auto grow = [&](double duration, double delay) {
        // duration and delay are taken by value because grow's parameters are gone when start
        // runs; view is taken by reference because it outlives every start here.
        return [&view, duration, delay] {
            view->setFrame({0, 0, 100, 40});
            if (duration == 0) {
                view->setFrame({0, 0, 100, 200});
                return;
            }
            View::animate(duration, delay, AnimationOptionCurveEaseOut,
                          [&view] { view->setFrame({0, 0, 100, 200}); });
        };
    };
    // Each row expects the same motion, 40 to 200 after a 0.1 s delay over 0.2 s with ease-out;
    // only start differs.
    auto row = [&](std::function<void()> start) {
        return quorvi::NamedMotion{.what = "the box grows",
                                   .start = std::move(start),
                                   .view = [&view]() -> const View& { return *view; },
                                   .read = quorvi::Seen::height,
                                   .from = 40,
                                   .to = 200,
                                   .delay = 0.1,
                                   .duration = 0.2,
                                   .curve = AnimationOptionCurveEaseOut};
    };
    auto failures = [](const quorvi::NamedMotion& motion) { return failuresOf([&] { quorvi::expectMotion(motion); }); };
    quorvi::expectMotion(row(grow(0.2, 0.1)));
    // A jump, 0.02 s too short, 0.02 s too long, and no delay: each must fail at least once.
    for (auto [duration, delay] : {std::pair{0.0, 0.0}, {0.18, 0.1}, {0.22, 0.1}, {0.2, 0.0}}) {
        SCOPED_TRACE(testing::Message() << duration << " s after " << delay << " s");
        EXPECT_GT(failures(row(grow(duration, delay))), 0);
        // Lets the previous animation end before the next row starts again from 40.
        advance(1);
    }
    auto linear = row([&] {
        view->setFrame({0, 0, 100, 40});
        View::animate(0.2, 0.1, AnimationOptionCurveLinear, [&view] { view->setFrame({0, 0, 100, 200}); });
    });
    EXPECT_EQ(failures(linear), 1) << "only its curve is wrong";
}

// A call made a while after an act, and what follows a motion's end, are read on the same clock:
// made early, late or at once, or following too soon or never, they fail.
TEST_F(ViewAnimationTest, ADelayedCallAndWhatFollowsAMotionAreReadAtTheirTime) {
    auto view = std::make_shared<View>(Rect{0, 0, 100, 40});
    auto page = std::make_shared<View>();
    bool loaded = false;
    auto load = [&](double after) {
        return quorvi::TimedStep{.what = "the page loads",
                                 .start = [&loaded, &page, after] {
                                     // Resets the flag, which a previous run left true, so each
                                     // run starts empty.
                                     loaded = false;
                                     if (after == 0) {
                                         loaded = true;
                                         return;
                                     }
                                     RunLoop::main().performAfterDelay(page, after, [&loaded] { loaded = true; });
                                 },
                                 .seen = [&loaded] { return std::string(loaded ? "loaded" : "empty"); },
                                 .before = "empty",
                                 .after = "loaded",
                                 .at = 0.1};
    };
    quorvi::expectTimedStep(load(0.1));
    // At once, 1 ms early and 1 ms late: each must fail.
    for (double after : {0.0, 0.099, 0.101}) {
        SCOPED_TRACE(after);
        EXPECT_GT(failuresOf([&] { quorvi::expectTimedStep(load(after)); }), 0);
        advance(1);
    }

    // The fade ends with the view leaving its superview.
    auto fade = [&](std::optional<double> leavesAfter) {
        return quorvi::NamedMotion{.what = "the view fades out and leaves",
                                   .start =
                                       [&view, &page, leavesAfter] {
                                           // Re-adds the view, which an earlier run removed, so
                                           // then starts false.
                                           page->addSubview(view);
                                           view->setAlpha(1);
                                           View::animate(0.2, [&view] { view->setAlpha(0); });
                                           if (leavesAfter)
                                               RunLoop::main().performAfterDelay(
                                                   page, *leavesAfter, [&view] { view->removeFromSuperview(); });
                                       },
                                   .view = [&view]() -> const View& { return *view; },
                                   .read = quorvi::Seen::alpha,
                                   .from = 1,
                                   .to = 0,
                                   .duration = 0.2,
                                   .then = [&view] { return view->superview() == nullptr; }};
    };
    quorvi::expectMotion(fade(0.2));
    for (auto leaves : {std::optional<double>{}, std::optional<double>{0.05}}) {
        // Never leaving, and leaving at 0.05 s mid-fade: the fade itself is right, so exactly one
        // failure each.
        EXPECT_EQ(failuresOf([&] { quorvi::expectMotion(fade(leaves)); }), 1);
        advance(1);
    }
}

}  // namespace
