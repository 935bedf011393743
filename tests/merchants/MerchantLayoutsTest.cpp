#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/LayoutResource.h"

using namespace platform;

// Every layout the merchant screens and rows name is registered, and each outlet and action binds.
TEST(MerchantLayouts, EveryLayoutBinds) {
    for (const char* name : {"PartnerTableViewCell", "PartnerTableViewController", "ShakeMeViewController",
                             "ShakeMePartnerCell", "RankingListViewController", "PartnerHeaderCell",
                             "PartnerDetailCell", "DetailCommentCell", "TradeDetailCell",
                             "TradeDetailViewController"})
        EXPECT_TRUE(LayoutResource::exists(name)) << name;
    EXPECT_EQ(LayoutResource::checkAll(), std::vector<std::string>{});
}
