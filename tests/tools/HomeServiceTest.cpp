/*
 * Covers the home tab's endpoints on the in-process platform: the paged deal index with its
 * keyword search, the city list, the advertisements by area and city, and the client version
 * check. Answers are parsed with the model classes the client uses, and AcceptedAnswer::isAccepted
 * is asserted before each parse, so a refused answer fails before its content is examined. The
 * version test changes the stored client version through ServiceDatabase between two checks, so
 * its second check must see the updated row.
 */
#include <gtest/gtest.h>

#include <set>

#include "PlatformServerTest.h"
#include "ServiceDatabase.h"
#include "model/ADInfo.h"
#include "model/CityInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/RecordReader.h"
#include "model/VersonInfo.h"
#include "service/AcceptedAnswer.h"

using namespace quorvi;
using platform::Json;

namespace {

using HomeServiceTest = PlatformServerTest;

TEST_F(HomeServiceTest, HomeDealIndexPagesTheDealsAndTheCityListReadsAsCities) {
    std::set<int> seen;
    // City 00122001 has 45 deals: pages 1 to 4 hold 10 each and page 5 the last 5, and hasmore is
    // true only before page 5.
    for (int page = 1; page <= 5; ++page) {
        Json answer = post("GetProductIndexList", {{"citycode", "00122001"},
                                                   {"producttype", "2"},
                                                   {"pagesize", "10"},
                                                   {"pageindex", std::to_string(page)}});
        ASSERT_TRUE(AcceptedAnswer::isAccepted(answer));
        EXPECT_EQ(readBool(answer, "hasmore"), page < 5) << page;
        auto deals = GroupPurchaseInfo::groupPurchaseListWithDic(answer);
        ASSERT_TRUE(deals);
        ASSERT_EQ(deals->size(), page < 5 ? 10u : 5u) << page;
        for (const auto& deal : *deals) {
            EXPECT_EQ(deal->productType, 2);
            EXPECT_GT(deal->salePrice, 0);
            EXPECT_TRUE(deal->productName && deal->productName->starts_with("【"));
            EXPECT_TRUE(deal->iconUrl && deal->iconUrl->starts_with("http://img.quorvi.test/pictures/deal/"));
            seen.insert(deal->productId);
        }
    }
    // Forty-five distinct ids over the five pages means no deal appears on two pages and none is
    // skipped.
    EXPECT_EQ(seen.size(), 45u);
    // Another city has no deals, and the answer still parses, as an empty list.
    auto elsewhere = GroupPurchaseInfo::groupPurchaseListWithDic(
        post("GetProductIndexList", {{"citycode", "00122002"}, {"producttype", "2"}, {"pageindex", "1"}}));
    ASSERT_TRUE(elsewhere);
    EXPECT_TRUE(elsewhere->empty());

    // The city list is asked for with this device's identifier as the imei.
    Json cities = post("GetCityList", {{"imei", platform::Device::current().identifier()}, {"msisdn", ""}});
    auto list = CityInfo::cityListWithDic(cities);
    ASSERT_TRUE(list && !list->empty());
    // cityCode is read through a call, while cityName and cityPinyin are read as members.
    EXPECT_EQ(list->front()->cityCode(), "00122001");
    EXPECT_EQ(list->front()->cityName, "郑州市");
    EXPECT_EQ(list->front()->cityPinyin, "zhengzhou");
}

TEST_F(HomeServiceTest, KeywordSearchFindsDealsByNameOrMerchantAndTheProductListAnswers) {
    auto search = [&](const std::string& keyword) {
        auto deals = GroupPurchaseInfo::groupPurchaseListWithDic(post(
            "GetProductIndexList", {{"citycode", "00122001"}, {"producttype", "2"}, {"keyword", keyword},
                                    {"category", "0"}, {"subcategory", "0"}, {"pagesize", "100"},
                                    {"pageindex", "1"}}));
        // EXPECT rather than ASSERT, because the lambda returns a value; a parse failure is
        // recorded and an empty list returned, so the caller's checks go on.
        EXPECT_TRUE(deals) << keyword;
        return deals.value_or(std::vector<std::shared_ptr<GroupPurchaseInfo>>{});
    };
    auto cakes = search("蛋糕");
    ASSERT_FALSE(cakes.empty());
    for (const auto& deal : cakes) EXPECT_NE(deal->productName->find("蛋糕"), std::string::npos);
    // The percent sign is matched literally, so the search finds nothing instead of every deal.
    EXPECT_TRUE(search("100%").empty()) << "a percent sign is no wildcard";
    EXPECT_TRUE(search("无此商户").empty());
    // An empty keyword filters nothing, and all 45 deals of the city fit in one page of 100.
    EXPECT_EQ(search("").size(), 45u);

    // Sent with no parameters at all, the list must still be accepted and non-empty.
    Json products = post("GetProductList", Json::object());
    ASSERT_TRUE(AcceptedAnswer::isAccepted(products));
    auto list = GroupPurchaseInfo::groupPurchaseListWithDic(products);
    ASSERT_TRUE(list && !list->empty());
}

TEST_F(HomeServiceTest, HomeAdvertisementsComeByAreaAndCity) {
    struct Case {
        std::string area;
        std::string city;
        size_t count;
    };
    // Area 104 has three ads and area 102 four in city 00122001, while area 103 has none there and
    // area 102 none in 00122002, so both area and city select.
    const std::vector<Case> cases = {{"104", "00122001", 3}, {"102", "00122001", 4}, {"103", "00122001", 0},
                                     {"102", "00122002", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area + " " + c.city);
        Json answer = post("GetNewADList", {{"imei", "x"}, {"msisdn", ""}, {"citycode", c.city}, {"adarea", c.area}});
        ASSERT_TRUE(AcceptedAnswer::isAccepted(answer));
        auto ads = ADInfo::adListWithDic(answer);
        ASSERT_TRUE(ads);
        ASSERT_EQ(ads->size(), c.count);
        for (const auto& ad : *ads) {
            EXPECT_TRUE(ad->imageUrl && ad->imageUrl->starts_with("http://img.quorvi.test/pictures/ad/"));
            // linkType 0 links to a web page and must have a URL; types 1 to 3 refer to an item
            // and must have a relationId.
            EXPECT_TRUE(ad->linkType >= 0 && ad->linkType <= 3);
            if (ad->linkType == 0) {
                EXPECT_TRUE(ad->linkUrl && ad->linkUrl->starts_with("http://"));
            } else {
                EXPECT_NE(ad->relationId, 0);
            }
        }
    }
}

TEST_F(HomeServiceTest, VersionCheckOffersOnlyANewerClient) {
    auto check = [&](const std::string& deviceType) {
        return post("CheckClientVersion", {{"customerid", "0"}, {"version", "1.0"}, {"devicetype", deviceType}});
    };
    // The stored version is no newer than the 1.0 sent, so the check answers with a non-zero
    // result but enable false.
    auto current = VersonInfo::versonInfoWithdic(check("ios"));  // the client always sends 1.0.0
    ASSERT_TRUE(current);
    EXPECT_NE(current->result, 0);
    EXPECT_FALSE(current->enable);

    {
        // The database lives in its own block, so it is destroyed before the next check reads the
        // table.
        ServiceDatabase database(dataFolder());
        database.execute("UPDATE client_version SET version = '1.0.10' WHERE devicetype = 'ios'");
    }
    auto newer = VersonInfo::versonInfoWithdic(check("ios"));
    ASSERT_TRUE(newer);
    EXPECT_TRUE(newer->enable);
    EXPECT_EQ(newer->updateurl, "http://m.quorvi.test/download/ios");
    EXPECT_TRUE(newer->updatenote && !newer->updatenote->empty());

    // A device type with no stored row answers result 0.
    auto unknown = VersonInfo::versonInfoWithdic(check("symbian"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->result, 0);
}

}  // namespace
