/*
 * Checks how MyPreferInfo::initWithDic turns a JSON object into a coupon record, and how
 * preferListWithDic builds a list from an answer's "info" array. The date test runs under a fixed
 * UTC+8 zone because the expected epoch seconds depend on the local zone. It compares the optional
 * dates through the seconds helper. The other tests check conversions field by field: numbers sent
 * as text, a fractional balance cut to whole units, review categories built from "score_name", and
 * refusal of input that is not an object.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "model/CommentCategory.h"
#include "model/MyPreferInfo.h"

using namespace quorvi;
using platform::Json;

namespace {

// Pins the device's time zone to UTC+8 for one test and restores it after.
class FixedTimeZone {
  public:
    // Keeps any existing TZ before it is overwritten; when TZ was unset, saved_ stays empty, so
    // the destructor unsets TZ instead of restoring it.
    FixedTimeZone() {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        setenv("TZ", "CST-8", 1);
        // tzset makes the C library read TZ again; without it, local-time conversions could keep
        // using the previous zone.
        tzset();
    }
    ~FixedTimeZone() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The restore also needs tzset, so later tests see the original zone again.
        tzset();
    }

  private:
    std::optional<std::string> saved_;
};

// Turns an optional time point into whole seconds since the epoch and keeps empty as empty, so a
// missing date compares equal to an expected nullopt.
template <class Date>
std::optional<long long> seconds(const std::optional<Date>& date) {
    if (!date) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::seconds>(date->time_since_epoch()).count();
}

}  // namespace

TEST(MyPreferInfoTest, DatesNeedTheFullPatternInTheDeviceTimeZone) {
    FixedTimeZone zone;
    struct Case {
        Json value;
        std::optional<long long> epoch;
    };
    // Only the full "yyyy-MM-dd HH:mm:ss" form with a real calendar date and an hour under 24
    // converts. 10:20:30 at UTC+8 is 02:20:30 UTC; 2014-05-01 00:00 UTC is 1398902400, and adding
    // 8430 seconds gives 1398910830. Each other case leaves the date empty: partial text, a "T"
    // separator, trailing characters, month 13, February 30, hour 24, empty text, a number and
    // null.
    const Case cases[] = {
        {"2014-05-01 10:20:30", 1398910830LL},
        {"2014-06-30 23:59:59", 1404143999LL},
        {"2014-05-01", std::nullopt},
        {"2014-05-01 10:20", std::nullopt},
        {"2014-05-01T10:20:30", std::nullopt},
        {"2014-05-01 10:20:30x", std::nullopt},
        {"2014-13-01 10:20:30", std::nullopt},
        {"2014-02-30 10:20:30", std::nullopt},
        {"2014-05-01 24:00:00", std::nullopt},
        {"", std::nullopt},
        {1398910830, std::nullopt},
        {Json(), std::nullopt},
    };
    for (const Case& c : cases) {
        // The same value goes under all three date keys, so one case checks begin, end and
        // last-use parsing together.
        const auto info = MyPreferInfo::initWithDic(
            {{"begindate", c.value}, {"enddate", c.value}, {"latestusetime", c.value}});
        ASSERT_TRUE(info);
        EXPECT_EQ(seconds(info->beginDate), c.epoch) << c.value.dump();
        EXPECT_EQ(seconds(info->endDate), c.epoch) << c.value.dump();
        EXPECT_EQ(seconds(info->usedDate), c.epoch) << c.value.dump();
    }
    // The unconverted text of the last use stays whatever the date made of it.
    const auto dayOnly = MyPreferInfo::initWithDic({{"latestusetime", "2014-05-01"}});
    EXPECT_FALSE(dayOnly->usedDate);
    EXPECT_EQ(dayOnly->latestUseDate, "2014-05-01");
}

TEST(MyPreferInfoTest, ReadsAUserCoupon) {
    // Numbers sent as text ("producttype", "transid", "payprice") are expected to read as numbers,
    // and "isonlinpay" "1" as true.
    const auto info = MyPreferInfo::initWithDic(Json::parse(R"({
        "productid": 301, "productname": "【某店】八折券", "producttype": "1", "coupontype": 3,
        "couponvalue": 12.8, "couponstatus": -1, "couponcode": "ABC", "couponid": 77, "orderid": 501,
        "usedcount": 2, "couponbalance": 12.8, "latestpartnerid": 9, "latestpartnername": "分店",
        "commentstatus": 0, "isonlinpay": "1", "iconurl": "i.png", "category": 3, "subcategory": 140,
        "allowdes": "周末可用", "transid": "4455", "latestusetime": "2014-05-01 10:20:30", "payprice": "18.5"
    })"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->productId, 301);
    EXPECT_EQ(info->productName, "【某店】八折券");
    EXPECT_EQ(info->productType, 1);
    EXPECT_EQ(info->couponType, 3);
    EXPECT_FLOAT_EQ(info->couponValue, 12.8f);
    // 12.8 under "couponbalance" gives 12: the fraction is cut, not rounded.
    EXPECT_EQ(info->couponBalance, 12) << "the balance keeps whole yuan";
    EXPECT_EQ(info->couponStatus, -1);
    EXPECT_EQ(info->couponCode, "ABC");
    EXPECT_EQ(info->couponId, 77);
    EXPECT_EQ(info->orderId, 501);
    EXPECT_EQ(info->usedCount, 2);
    EXPECT_EQ(info->latestPartnerId, 9);
    EXPECT_EQ(info->latestPartnerName, "分店");
    EXPECT_EQ(info->commented, 0);
    EXPECT_TRUE(info->isOnlinePay);
    EXPECT_EQ(info->iconUrl, "i.png");
    EXPECT_EQ(info->category, 3);
    EXPECT_EQ(info->subCategory, 140);
    EXPECT_EQ(info->summary, "周末可用");
    EXPECT_EQ(info->transId, 4455);
    EXPECT_EQ(info->latestUseDate, "2014-05-01 10:20:30");
    EXPECT_FLOAT_EQ(info->payPrice, 18.5f);
    EXPECT_FALSE(info->commentTypeList) << "no review categories sent";
    // No key in the answer fills the saving, so it keeps its default of 0.
    EXPECT_FLOAT_EQ(info->couponSaveMoney, 0);

    EXPECT_EQ(MyPreferInfo::initWithDic({{"commentstatus", 1}})->commented, 1);
}

TEST(MyPreferInfoTest, ReviewCategoriesComeFromScoreName) {
    // Of the four entries the bare string is skipped and the other three become categories. The
    // first reads "CategoryId" sent as text "2" and reads "ScoreFiled", but not the lowercase
    // "scorename". The third uses other spellings and keeps its defaults.
    const auto info = MyPreferInfo::initWithDic(Json::parse(R"({"score_name": [
        {"CategoryId": "2", "ScoreFiled": "score1", "scorename": "口味"},
        "taste",
        {"categoryid": 3, "ScoreField": "score2"},
        {"CategoryId": 4, "ScoreFiled": "score3"}
    ]})"));
    ASSERT_TRUE(info && info->commentTypeList);
    const auto& categories = *info->commentTypeList;
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0]->categoryId, 2);
    EXPECT_EQ(categories[0]->scoreField, "score1");
    EXPECT_FALSE(categories[0]->scoreName);
    // Keys differ by letter case or spelling: nothing is read.
    EXPECT_EQ(categories[1]->categoryId, 0);
    EXPECT_FALSE(categories[1]->scoreField);
    EXPECT_EQ(categories[2]->categoryId, 4);

    // A "score_name" that is not an array gives no list, while an empty array gives an empty list,
    // so callers can tell the two apart.
    EXPECT_FALSE(MyPreferInfo::initWithDic({{"score_name", "口味"}})->commentTypeList);
    const auto empty = MyPreferInfo::initWithDic({{"score_name", Json::array()}});
    ASSERT_TRUE(empty->commentTypeList);
    EXPECT_TRUE(empty->commentTypeList->empty());
}

TEST(MyPreferInfoTest, ListBuilderNeedsAnObjectWithAList) {
    // The array entry inside "info" is skipped, which leaves two records in the order they were
    // sent; "hasmore" does not change the result.
    const auto list = MyPreferInfo::preferListWithDic(
        Json::parse(R"({"hasmore": 1, "info": [{"couponid": 1}, [], {"couponid": 2}]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1]->couponId, 2);
    // A top-level array, an "info" that is not an array, and a record that is not an object all
    // give nothing.
    EXPECT_FALSE(MyPreferInfo::preferListWithDic(Json::parse(R"([{"couponid": 1}])")));
    EXPECT_FALSE(MyPreferInfo::preferListWithDic(Json::parse(R"({"info": "none"})")));
    EXPECT_FALSE(MyPreferInfo::initWithDic(Json(5)));
}
