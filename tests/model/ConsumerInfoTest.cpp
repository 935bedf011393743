/*
 * Tests that the consumer parser, returned through a LoginInfo pointer, fills a ConsumerInfo and
 * converts string counters and amounts to numbers.
 */
#include <gtest/gtest.h>

#include "model/ConsumerInfo.h"

using namespace quorvi;
using platform::Json;

TEST(ConsumerInfoTest, ReadsLoginKeysAndCounters) {
    // Both grouppuchasesavemoney and grouppurchasesavemoney are present, and the expected 3.25
    // comes from the first spelling, not 99.
    const Json answer = Json::parse(R"({"customerid":7,"customerlevel":8,"exposenum":1,"unpayordernum":"2",
        "commentnum":3,"couponnum":4,"grouppurchasenum":5,"couponsavemoney":"12.5","grouppuchasesavemoney":3.25,
        "grouppurchasesavemoney":99,"iconurl":"http://i/a.jpg","defaulticonurl":"http://i/d.jpg",
        "tuansoonexpirednum":6,"youhuisoonexpirednum":7,"tuannocommentnum":8})");
    const std::shared_ptr<LoginInfo> login = ConsumerInfo::initWithDic(answer);
    // dynamic_pointer_cast gives null unless the object behind the base pointer really is a
    // ConsumerInfo.
    const auto consumer = std::dynamic_pointer_cast<ConsumerInfo>(login);
    ASSERT_NE(consumer, nullptr) << "held as a login, still a consumer";
    EXPECT_EQ(consumer->customerId, 7);
    // customerlevel 8 must read as "Level4".
    EXPECT_EQ(consumer->levelString, "Level4");
    EXPECT_EQ(consumer->exposeNum, 1);
    EXPECT_EQ(consumer->unPayOrderNum, 2);
    EXPECT_EQ(consumer->commentNum, 3);
    EXPECT_EQ(consumer->couponNum, 4);
    EXPECT_EQ(consumer->groupPurchaseNum, 5);
    EXPECT_FLOAT_EQ(consumer->couponSaveMoney, 12.5f);
    EXPECT_FLOAT_EQ(consumer->groupPurchaseSaveMoney, 3.25f) << "read from the key as the service spells it";
    EXPECT_EQ(consumer->iconUrl, "http://i/a.jpg");
    EXPECT_EQ(consumer->defaultIconUrl, "http://i/d.jpg");
    EXPECT_EQ(consumer->groupExpiringNum, 6);
    EXPECT_EQ(consumer->couponExpiringNum, 7);
    EXPECT_EQ(consumer->unComemntNum, 8);
}
