#include "support/MotionReading.h"

#include <gtest/gtest.h>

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

void expectMotion(const NamedMotion& motion) {
    SCOPED_TRACE(motion.what);
    // The clock's sums round; a motion half a percent off its time is still told apart.
    constexpr double kNear = 1e-6;
    auto& loop = platform::RunLoop::main();
    if (motion.start) motion.start();
    const View& view = motion.view();
    EXPECT_NEAR(motion.read(view), motion.from, kNear) << "seen where it was when it is set going";
    if (motion.delay > 0) {
        loop.advance(motion.delay);
        EXPECT_NEAR(motion.read(view), motion.from, kNear) << "still there when its delay ends";
    }
    loop.advance(motion.duration / 2);
    EXPECT_NEAR(motion.read(view), (motion.from + motion.to) / 2, kNear) << "half-way after half its time";
    if (motion.curve) {
        auto timing = view.presentationAnimation();
        ASSERT_TRUE(timing.has_value()) << "moving half-way";
        EXPECT_EQ(timing->curve(), *motion.curve);
    }
    loop.advance(motion.duration / 2);
    EXPECT_NEAR(motion.read(view), motion.to, kNear) << "where it goes at its end";
}

}  // namespace quorvi
