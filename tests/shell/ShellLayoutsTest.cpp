#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/LayoutResource.h"

using namespace platform;

// Every layout the shell's classes name is registered, and each outlet and action binds.
TEST(ShellLayouts, EveryLayoutBinds) {
    for (const char* name : {"GeneralRatingView", "BrowserViewController"})
        EXPECT_TRUE(LayoutResource::exists(name)) << name;
    EXPECT_EQ(LayoutResource::checkAll(), std::vector<std::string>{});
}
