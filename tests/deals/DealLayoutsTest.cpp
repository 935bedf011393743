#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/LayoutResource.h"

using namespace platform;

// Every layout the deal screens and rows name is registered, and each outlet and action binds.
TEST(DealLayouts, EveryLayoutBinds) {
    for (const char* name : {"GroupPurchaseTableViewCell", "GroupPurchaseTableViewController",
                             "GroupPurchaseNewDetailImageCell", "PhotoBookViewController"})
        EXPECT_TRUE(LayoutResource::exists(name)) << name;
    EXPECT_EQ(LayoutResource::checkAll(), std::vector<std::string>{});
}
