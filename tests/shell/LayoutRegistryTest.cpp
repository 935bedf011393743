#include <gtest/gtest.h>

#include "platform/ui/LayoutResource.h"

using namespace platform;

// Every layout the app links binds each of its outlets and actions.
TEST(LayoutRegistryTest, EveryAppLayoutBinds) {
    EXPECT_EQ(LayoutResource::checkAll(), std::vector<std::string>{});
}
