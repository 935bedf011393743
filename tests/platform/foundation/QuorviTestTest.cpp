/*
 * Checks the QuorviTest fixture itself: each SetUp gives a fresh home folder, fresh user defaults,
 * a main run loop on a virtual clock starting at 0, and a local time zone of UTC+8. TearDown must
 * remove that home.
 */
#include <ctime>
#include <filesystem>

#include "platform/foundation/Paths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "support/QuorviTest.h"

using namespace platform;

class QuorviTestTest : public QuorviTest {};

// Both cases write the same key: each must start from a fresh home.
TEST_F(QuorviTestTest, EachCaseGetsAFreshHomeVirtualClockAndShanghaiTime) {
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // Tearing down and setting up again by hand stands in for a new test case.
        TearDown();
        SetUp();
        EXPECT_EQ(Paths::home(), home());
        EXPECT_FALSE(UserDefaults::standardUserDefaults().hasKey("seen"));
        UserDefaults::standardUserDefaults().setBool(true, "seen");
        EXPECT_TRUE(RunLoop::main().usesVirtualClock());
        EXPECT_DOUBLE_EQ(RunLoop::main().now(), 0.0);
        advance(3.0);

        std::time_t epoch = 0;
        std::tm local{};
        ::localtime_r(&epoch, &local);
        // Epoch 0 is midnight UTC, so a UTC+8 zone gives hour 8.
        EXPECT_EQ(local.tm_hour, 8);
    }
    const std::string last = home();
    TearDown();
    EXPECT_FALSE(std::filesystem::exists(last));
    // Restores a live fixture so gtest's own TearDown has something to tear down.
    SetUp();
}
