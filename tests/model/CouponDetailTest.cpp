/*
 * Tests the coupon detail parser in four areas. It reads every field of a detail answer and splits
 * the product name at the 】 marks into a brand and a policy. It refuses answers without a name or
 * without a recentpartner array. It counts remaining days from begin and end dates against a given
 * current time. Dates are written in the service's text form so the parser reads them back
 * exactly.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "model/CouponDetail.h"
#include "service/LocalCalendar.h"

using namespace quorvi;
using platform::Json;

namespace {

// Renders a time point as local yyyy-MM-dd HH:mm:ss text, the form the service sends.
std::string serviceText(Date date) {
    return LocalCalendar::format(static_cast<double>(std::chrono::system_clock::to_time_t(date)), "yyyy-MM-dd HH:mm:ss");
}

// Builds the smallest answer the parser accepts: a result, a name and an empty partner array.
Json couponAnswer(const std::string& name) {
    return Json{{"result", 1}, {"productname", name}, {"recentpartner", Json::array()}};
}

}  // namespace

TEST(CouponDetailTest, ReadsTheDetailAnswer) {
    const auto detail = CouponDetail::couponDetailWithdic(Json::parse(R"({"result":1,"productid":"301",
        "productname":"【甲店】满50减10】多余","detail":"使用说明","validate":"有效期至年底","image":"http://i/c.jpg",
        "groupid":"4","commentcount":9,"goodcommentcount":"7","isfavorite":"1","isdownload":0,
        "imageurl":"http://i/big.jpg","productshow":"http://w/301","supportpartnercount":3,"goodcommentrate":77,
        "allowordertype":8,
        "recentpartner":[{"partnerid":"61","partnername":"甲店一分店","address":"路2","distance":"150",
                          "phone":"0371-2","longitude":"113.25","latitude":34.75},{"partnerid":62}]})"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->productId, 301);
    // couponName2 keeps the full name, couponName runs through the first 】, and policybriefs is
    // the text between that and the next 】.
    EXPECT_EQ(detail->couponName2, "【甲店】满50减10】多余");
    EXPECT_EQ(detail->couponName, "【甲店】");
    EXPECT_EQ(detail->policybriefs, "满50减10");
    EXPECT_EQ(detail->policyDetail, "使用说明");
    EXPECT_EQ(detail->validate, "有效期至年底");
    EXPECT_EQ(detail->couponImage, "http://i/c.jpg");
    EXPECT_EQ(detail->groupId, 4);
    EXPECT_EQ(detail->commentCount, 9);
    EXPECT_EQ(detail->goodcommentCount, 7);
    EXPECT_EQ(detail->praiserate, ":7%");
    EXPECT_EQ(detail->isfavorite, 1);
    EXPECT_EQ(detail->isdownload, 0);
    EXPECT_EQ(detail->imageurl, "http://i/big.jpg");
    EXPECT_EQ(detail->productsShow, "http://w/301");
    EXPECT_EQ(detail->supportPartnerCount, 3);
    EXPECT_EQ(detail->goodCommentRate, 77);
    EXPECT_EQ(detail->allowordertype, 8);
    // Partner fields come from the first recentpartner entry only; the string distance "150" and
    // the string longitude both convert.
    EXPECT_EQ(detail->partnerId, 61);
    EXPECT_EQ(detail->partnerName, "甲店一分店");
    EXPECT_EQ(detail->partnerAddress, "路2");
    EXPECT_EQ(detail->distance, 150);
    EXPECT_EQ(detail->partnerPhone, "0371-2");
    EXPECT_FLOAT_EQ(detail->longitude, 113.25f);
    EXPECT_FLOAT_EQ(detail->latitude, 34.75f);
}

TEST(CouponDetailTest, NameSplitAndRefusals) {
    const auto plain = CouponDetail::couponDetailWithdic(couponAnswer("满50减10"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->couponName, "满50减10");
    // Without a 】, the whole name is the coupon name and there is no policy text.
    EXPECT_EQ(plain->policybriefs, std::nullopt);
    EXPECT_EQ(plain->praiserate, ": --");
    EXPECT_EQ(plain->partnerId, 0);
    EXPECT_EQ(plain->partnerPhone, std::nullopt);

    Json noName = couponAnswer("x");
    noName.erase("productname");
    EXPECT_EQ(CouponDetail::couponDetailWithdic(noName), nullptr);
    // A null, string or object recentpartner is refused just like a missing one; only an array,
    // even an empty one, is accepted.
    for (const Json& partners : {Json(), Json("x"), Json::object()}) {
        Json answer = couponAnswer("【甲】乙");
        answer["recentpartner"] = partners;
        EXPECT_EQ(CouponDetail::couponDetailWithdic(answer), nullptr) << partners.dump();
    }
    Json missing = couponAnswer("【甲】乙");
    missing.erase("recentpartner");
    EXPECT_EQ(CouponDetail::couponDetailWithdic(missing), nullptr);
}

TEST(CouponDetailTest, RemainingDays) {
    using std::chrono::hours;
    // now is cut to whole seconds because the service text holds no fractions, so the dates read
    // back equal those written.
    const Date now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    struct Case {
        const char* label;
        std::optional<Date> begin;
        std::optional<Date> end;
        int remainday;
    };
    // Days are whole and truncated: 47 hours gives 1, 48 gives 2 and 2 gives 0. A coupon that
    // ended 30 hours ago gives -1, one not yet begun or with no begin date gives 101, and a
    // missing end date gives 0.
    const Case cases[] = {
        {"began yesterday, ends in 36 hours", now - hours(24), now + hours(36), 1},
        {"ends in 47 hours", now - hours(1), now + hours(47), 1},
        {"ends in 48 hours", now - hours(1), now + hours(48), 2},
        {"ends in 2 hours", now - hours(1), now + hours(2), 0},
        {"ended 30 hours ago", now - hours(100), now - hours(30), -1},
        {"begins tomorrow", now + hours(24), now + hours(240), 101},
        {"no begin date", std::nullopt, now + hours(240), 101},
        {"no end date", now - hours(1), std::nullopt, 0},
    };
    for (const Case& c : cases) {
        Json answer = couponAnswer("【甲】乙");
        if (c.begin) answer["begindate"] = serviceText(*c.begin);
        if (c.end) answer["enddate"] = serviceText(*c.end);
        // Passing now fixes the current time, so the counts do not depend on when the test runs.
        const auto detail = CouponDetail::couponDetailWithdic(answer, now);
        ASSERT_NE(detail, nullptr) << c.label;
        EXPECT_EQ(detail->remainday, c.remainday) << c.label;
        // Dates absent from the answer stay absent in the detail.
        EXPECT_EQ(detail->beginDate, c.begin) << c.label;
        EXPECT_EQ(detail->endDate, c.end) << c.label;
    }
}
