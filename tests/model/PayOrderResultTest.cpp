/*
 * Checks that PayOrderResult::initWithDic reads a payment answer into its fields and gives nothing
 * for a JSON string or null.
 */
#include <gtest/gtest.h>

#include "model/PayOrderResult.h"

using namespace quorvi;
using platform::Json;

TEST(PayOrderResultTest, ReadsThePaymentAnswer) {
    // The numeric "tradeno" is kept as its digits in text, "totalfee" "25.50" reads as 25.5, and a
    // null "partner" leaves the field empty.
    const auto result = PayOrderResult::initWithDic(Json::parse(R"({
        "result": 1, "forminfo": "<form action=\"x\"></form>", "tradeno": 201405011234,
        "totalfee": "25.50", "service": "s", "sign": "abc", "signtype": "MD5", "notifyurl": "n",
        "returnurl": "r", "selleremail": "m@x", "subject": "sub", "partner": null
    })"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->formInfo, "<form action=\"x\"></form>");
    EXPECT_EQ(result->tradeNo, "201405011234");
    EXPECT_FLOAT_EQ(result->totalFee, 25.5f);
    EXPECT_EQ(result->service, "s");
    EXPECT_EQ(result->sign, "abc");
    EXPECT_EQ(result->signType, "MD5");
    EXPECT_EQ(result->notifyUrl, "n");
    EXPECT_EQ(result->returnUrl, "r");
    EXPECT_EQ(result->sellerMail, "m@x");
    EXPECT_EQ(result->subject, "sub");
    EXPECT_FALSE(result->partner);

    EXPECT_FALSE(PayOrderResult::initWithDic(Json("forminfo")));
    EXPECT_FALSE(PayOrderResult::initWithDic(Json()));
}
