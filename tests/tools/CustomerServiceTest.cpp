/*
 * Checks the customer endpoints of the in-process platform end to end: login, points, the profile
 * page with its wealth and balance, profile updates, and the counters that orders and reviews
 * move. Each test posts through the shared fixture and parses with the client's model classes, so
 * a change to the server's field names or to the models shows here. The tests that write
 * (UpdateCustomerInfo, CreateOrder with PayOrder, AddComment) read the customer back afterwards
 * and compare against the fixed data of sample account 10001.
 */
#include <gtest/gtest.h>

#include "PlatformServerTest.h"
#include "CustomerService.h"
#include "model/CommentInfo.h"
#include "model/ConsumerInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "model/WealthInfo.h"

using namespace quorvi;
using platform::Json;

namespace {

using CustomerServiceTest = PlatformServerTest;

TEST_F(CustomerServiceTest, LoginAcceptsTheSampleAccountAndRefusesOthersWithANotice) {
    // loginParameters builds the request for a phone and password, including the imei that the
    // last case below replaces.
    Json accepted = post("LoginClient", loginParameters(kSamplePhone, kSamplePassword));
    ASSERT_TRUE(ResponseState::responseStateWithDic(accepted)->success()) << accepted.dump();
    auto login = LoginInfo::loginInfoWithdic(accepted);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->customerId, 10001);
    EXPECT_EQ(login->levelString, "Level2");
    EXPECT_EQ(login->cityCode, "122001");
    EXPECT_EQ(login->nickName, "郑州小吃货");

    // A wrong password and an unknown phone get the same notice, so the answer does not tell which
    // phones have accounts.
    const std::pair<const char*, const char*> refusals[] = {
        {kSamplePhone, "quorvi124"},       // wrong password
        {"13838370000", kSamplePassword},  // no such account
    };
    for (const auto& [phone, password] : refusals) {
        auto state =
            ResponseState::responseStateWithDic(post("LoginClient", loginParameters(phone, password)));
        EXPECT_FALSE(state->success()) << phone;
        EXPECT_EQ(state->responseMessage, CustomerService::kWrongLoginNotice) << phone;
    }
    // Encrypted under another device's key, the right password reads as wrong.
    Json foreignKey = loginParameters(kSamplePhone, kSamplePassword);
    foreignKey["imei"] = "another-device";
    EXPECT_FALSE(ResponseState::responseStateWithDic(post("LoginClient", foreignKey))->success());
}

TEST_F(CustomerServiceTest, PointsAnswerTheLoggedInCustomer) {
    Json points = post("GetIntegral", {{"msisdn", kSamplePhone},
                                       {"imei", "x"},
                                       {"version", "1.0"},
                                       {"source", "3"},
                                       {"customerid", 10001}});
    EXPECT_EQ(readText(points, "integralvalue"), "1280");
    EXPECT_TRUE(readBool(points, "iscorviayidongmobile"));
    // An empty msisdn with customer 0 is refused, and the answer has no non-null integralvalue at
    // all.
    Json nobody = post("GetIntegral", {{"msisdn", ""}, {"customerid", 0}});
    EXPECT_FALSE(ResponseState::responseStateWithDic(nobody)->success());
    EXPECT_FALSE(valueForKeyNotNull(nobody, "integralvalue"));
}

TEST_F(CustomerServiceTest, TheMyTabReadsTheCustomerTheCoinsTheBalanceAndSavesTheProfile) {
    auto customer = ConsumerInfo::initWithDic(post("GetCustomerInfo", {{"customerid", "10001"}}));
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->nickName, "郑州小吃货");
    EXPECT_EQ(customer->couponNum, 3);
    EXPECT_EQ(customer->unComemntNum, 2);
    ASSERT_TRUE(customer->iconUrl);
    // The avatar URL from the profile is fetched with a plain GET through send, so the server must
    // also serve the image it names.
    platform::HttpRequest get;
    get.method = "GET";
    get.url = *customer->iconUrl;
    platform::HttpResponse avatar = send(get);
    EXPECT_EQ(avatar.status, 200) << *customer->iconUrl;

    auto wealth = WealthInfo::initWithDic(post("GetCustomerWealth", {{"customerid", "10001"}}));
    EXPECT_EQ(wealth->goldCount, 58);
    EXPECT_EQ(wealth->silverCount, 5);
    EXPECT_EQ(wealth->copperCount, 0);
    Json fee = post("GetFeeGPRS", {{"customerid", "10001"}, {"msisdn", kSamplePhone}});
    EXPECT_DOUBLE_EQ(readDouble(fee, "feevalue"), 86.35);
    EXPECT_EQ(readInt(fee, "gprsvalue"), 524288000);
    // Customer 1 has no record, so each of the three reads is refused instead of answering with
    // empty values.
    for (const char* action : {"GetCustomerInfo", "GetCustomerWealth", "GetFeeGPRS"})
        EXPECT_FALSE(ResponseState::responseStateWithDic(post(action, {{"customerid", "1"}}))->success()) << action;

    // The profile carries the password; each refusal below copies it and spoils one field, a wrong
    // password, an empty nickname or sex 0, so any one of them rejects the whole update.
    Json profile = {{"customerid", "10001"}, {"password", kSamplePassword}, {"nickname", "吃货"}, {"sex", 2},
                    {"provincecode", "00122"}, {"citycode", "00122002"}, {"description", " "}};
    EXPECT_TRUE(ResponseState::responseStateWithDic(post("UpdateCustomerInfo", profile))->success());
    auto saved = ConsumerInfo::initWithDic(post("GetCustomerInfo", {{"customerid", "10001"}}));
    EXPECT_EQ(saved->nickName, "吃货");
    EXPECT_EQ(saved->gender, 2);
    EXPECT_EQ(saved->cityCode, "00122002");
    const std::pair<const char*, Json> refusals[] = {
        {"password", "quorvi124"}, {"nickname", ""}, {"sex", 0}};
    for (const auto& [key, value] : refusals) {
        Json wrong = profile;
        wrong[key] = value;
        EXPECT_FALSE(ResponseState::responseStateWithDic(post("UpdateCustomerInfo", wrong))->success()) << key;
    }
}

TEST_F(CustomerServiceTest, TheCountersAndSavingsFollowTheCustomersOrders) {
    auto customer = [&] { return ConsumerInfo::initWithDic(post("GetCustomerInfo", {{"customerid", "10001"}})); };
    auto before = customer();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->couponNum, 3) << "unused deal vouchers";
    // Used vouchers of 2004 (56 against 36 yuan) and 2027 (58 against 25), and two cinema tickets of
    // 2019 (80 against 35).
    EXPECT_FLOAT_EQ(before->groupPurchaseSaveMoney, 143);

    // Creating an unpaid order raises unPayOrderNum by one; paying it with useblance true brings
    // the count back to where it started.
    const Json order = post("CreateOrder", {{"customerid", "10001"}, {"isonline", true}, {"productid", "2004"},
                                            {"count", "1"}});
    EXPECT_EQ(customer()->unPayOrderNum, before->unPayOrderNum + 1);
    // The order id comes back as a number and is sent as text, as PayOrder takes it.
    const Json paid = post("PayOrder", {{"imei", "0123456789abcdef"}, {"customerid", "10001"},
                                        {"orderid", std::to_string(readInt(order, "orderid"))}, {"url", ""},
                                        {"useblance", true}, {"paychannelid", 225}, {"orderprice", 36}});
    ASSERT_TRUE(ResponseState::responseStateWithDic(paid)->success()) << paid.dump();
    auto after = customer();
    EXPECT_EQ(after->unPayOrderNum, before->unPayOrderNum);
    // Paying issues one voucher, so unused vouchers go from 3 to 4; groupPurchaseNum is checked as
    // an absolute 4, not against the count before.
    EXPECT_EQ(after->couponNum, 4);
    EXPECT_EQ(after->groupPurchaseNum, 4);
}

TEST_F(CustomerServiceTest, TheReviewCountIsTheNumberOfReviewsTheOwnReviewsListShows) {
    auto counted = [&](const char* customer) {
        return ConsumerInfo::initWithDic(post("GetCustomerInfo", {{"customerid", customer}}))->commentNum;
    };
    // listed returns -1 when the list cannot be parsed, and no count can equal that, so a broken
    // list fails the comparison.
    auto listed = [&](const char* customer) {
        const auto reviews = CommentInfo::commentListWithdic(
            post("GetCommentList", {{"customerid", customer}, {"pageindex", "1"}, {"pagesize", "100"}}));
        return reviews ? static_cast<int>(reviews->size()) : -1;
    };
    for (const char* customer : {"10001", "10084"}) {
        SCOPED_TRACE(customer);
        EXPECT_EQ(counted(customer), listed(customer));
    }
    // Customer 10001 reviews merchant 1003 with no photos, and the counts of both customers are
    // compared again afterwards.
    const Json review = {{"customerid", "10001"}, {"partnerid", "1003"}, {"content", "又来吃了一次"},
                         {"overalscore", "1"}, {"commentphotolist", Json::array()}};
    ASSERT_TRUE(ResponseState::responseStateWithDic(post("AddComment", review))->success());
    EXPECT_EQ(counted("10001"), listed("10001"));
    EXPECT_EQ(counted("10084"), listed("10084")) << "one customer's review counts for nobody else";
}

}  // namespace
