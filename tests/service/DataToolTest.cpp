/*
 * Checks that DataTool always hands back one shared instance, starts a fresh install with the name
 * "admin" and feature flag 0, and keeps both values in user defaults across a simulated restart.
 */
#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"
#include "service/DataTool.h"
#include "support/QuorviTest.h"

using namespace quorvi;

namespace {

class DataToolTest : public QuorviTest {};

TEST_F(DataToolTest, AlwaysTheOneInstance) {
    EXPECT_EQ(DataTool::sharedDataTool(), DataTool::alloc());
    EXPECT_EQ(DataTool::sharedDataTool(), DataTool::sharedDataTool());
}

TEST_F(DataToolTest, FreshInstallationDefaults) {
    EXPECT_EQ(DataTool::sharedDataTool()->userName(), "admin");
    EXPECT_EQ(DataTool::sharedDataTool()->showNewFeature(), 0);
}

TEST_F(DataToolTest, ValuesSurviveARestartAndNoNameKeepsTheLastOne) {
    auto tool = DataTool::sharedDataTool();
    tool->setUserName("13812345678");
    // Passing no name must leave the stored number alone; the checks after the restart expect the
    // earlier value, both through the tool and straight from user defaults.
    tool->setUserName(std::nullopt);
    tool->setShowNewFeature(1);

    restartDefaults();
    EXPECT_EQ(tool->userName(), "13812345678");
    EXPECT_EQ(tool->showNewFeature(), 1);
    EXPECT_EQ(platform::UserDefaults::standardUserDefaults().stringForKey("userName"), "13812345678");
}

}  // namespace
