#include <thread>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"
#include "support/QuorviTest.h"

using namespace platform;

class RunLoopTest : public QuorviTest {};

TEST_F(RunLoopTest, Smoke) {
    std::vector<int> order;
    RunLoop::main().post([&] { order.push_back(1); });
    pump();
    EXPECT_EQ(order, (std::vector<int>{1}));
}
