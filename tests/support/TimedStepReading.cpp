#include "support/TimedStepReading.h"

#include <gtest/gtest.h>

#include "platform/foundation/RunLoop.h"

namespace quorvi {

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
