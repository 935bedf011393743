#include "support/MotionReading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/foundation/RunLoop.h"
#include "platform/ui/View.h"

namespace quorvi {

using platform::View;

double Seen::x(const View& view) {
    return view.presentationFrame().origin.x;
}

double Seen::y(const View& view) {
    return view.presentationFrame().origin.y;
}

double Seen::width(const View& view) {
    return view.presentationFrame().size.width;
}

double Seen::height(const View& view) {
    return view.presentationFrame().size.height;
}

double Seen::turn(const View& view) {
    return view.presentationTransform().rotation;
}

double Seen::scaleX(const View& view) {
    return view.presentationTransform().scaleX;
}

double Seen::scaleY(const View& view) {
    return view.presentationTransform().scaleY;
}

double Seen::alpha(const View& view) {
    return view.presentationAlpha();
}

double Seen::scrollX(const View& view) {
    return view.presentationBounds().origin.x;
}

void expectMotion(const NamedMotion& motion) {
    SCOPED_TRACE(motion.what);
    // The clock's sums round (a hair of time is microns of a fast slide); a motion half a percent
    // off its time is still told apart.
    const double kNear = 1e-6 * std::max(1.0, std::abs(motion.to - motion.from));
    auto& loop = platform::RunLoop::main();
    if (motion.start) motion.start();
    // Times from the act, so that steps do not add up a hair short of the end, where a
    // completion is due.
    const double begun = loop.now();
    auto advanceTo = [&](double at) { loop.advance(begun + at - loop.now()); };
    const View& view = motion.view();
    EXPECT_NEAR(motion.read(view), motion.from, kNear) << "seen where it was when it is set going";
    if (motion.delay > 0) {
        advanceTo(motion.delay);
        EXPECT_NEAR(motion.read(view), motion.from, kNear) << "still there when its delay ends";
    }
    advanceTo(motion.delay + motion.duration / 2);
    EXPECT_NEAR(motion.read(view), (motion.from + motion.to) / 2, kNear) << "half-way after half its time";
    if (motion.curve) {
        auto timing = view.presentationAnimation();
        ASSERT_TRUE(timing.has_value()) << "moving half-way";
        EXPECT_EQ(timing->curve(), *motion.curve);
    }
    if (motion.then) {
        EXPECT_FALSE(motion.then()) << "what follows it waits for its end";
    }
    advanceTo(motion.delay + motion.duration + 1e-9);
    EXPECT_NEAR(motion.read(view), motion.to, kNear) << "where it goes at its end";
    if (motion.then) {
        EXPECT_TRUE(motion.then()) << "what follows it at its end";
    }
}

void expectTimedStep(const TimedStep& step) {
    SCOPED_TRACE(step.what);
    constexpr double kEarly = 1e-3;
    // The clock's sums round: the step is looked for a hair after its time.
    constexpr double kLate = 1e-6;
    auto& loop = platform::RunLoop::main();
    if (step.start) step.start();
    EXPECT_EQ(step.seen(), step.before) << "as it was when set going";
    loop.advance(step.at - kEarly);
    EXPECT_EQ(step.seen(), step.before) << "still so just before its time";
    loop.advance(kEarly + kLate);
    EXPECT_EQ(step.seen(), step.after) << "done at its time";
}

}  // namespace quorvi
