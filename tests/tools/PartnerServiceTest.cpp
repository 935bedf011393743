/*
 * Checks merchant search and shake suggestions against the seeded merchant list. The list test
 * pages through the default query, then applies a table of filters with the row counts they must
 * yield. It also checks that each sort key never falls from one row to the next. The shake test
 * checks that ids already suggested, passed back in excludeid, are left out of the next answer,
 * and that the category and price limits narrow the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "PlatformServerTest.h"
#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "service/AcceptedAnswer.h"

using namespace quorvi;
using platform::Json;

namespace {

using PartnerServiceTest = PlatformServerTest;

TEST_F(PartnerServiceTest, PartnerListPagesFiltersAndSorts) {
    size_t total = 0;
    std::set<std::string> seen;
    // The default query yields 30 merchants at 10 per page, so only pages 1 and 2 report more.
    for (int page = 1; page <= 3; ++page) {
        Json answer = post("GetPartnerList", partnerListParameters(page));
        ASSERT_TRUE(AcceptedAnswer::isAccepted(answer));
        auto partners = PartnerInfo::partnerListWithDic(answer);
        ASSERT_TRUE(partners);
        EXPECT_EQ(partners->size(), 10u) << page;
        EXPECT_EQ(readBool(answer, "hasmore"), page < 3) << page;
        // The set counts distinct ids, so a merchant repeated across pages would leave it short of
        // 30.
        for (const auto& partner : *partners) seen.insert(*partner->partnerId);
        total += partners->size();
    }
    EXPECT_EQ(seen.size(), 30u);
    // Page 4 lies past the last merchant and comes back empty rather than refused.
    auto beyond = PartnerInfo::partnerListWithDic(post("GetPartnerList", partnerListParameters(4)));
    ASSERT_TRUE(beyond);
    EXPECT_TRUE(beyond->empty());

    struct Filter {
        Json overrides;
        size_t count;
    };
    // Each entry pairs the keys a query sets with the number of rows its first page must hold.
    const Filter filters[] = {
        {{{"category", "3"}, {"subcategory", "140"}}, 3},  // the hair salons
        {{{"districtcode", "12200104"}, {"pagesize", "30"}}, 11},
        {{{"districtcode", "12200102"}, {"bizzonecode", "1220010201"}}, 4},
        {{{"keyword", "火锅"}}, 2},
        {{{"keyword", "%"}}, 0},  // matches itself, not everything
        {{{"citycode", "00122002"}}, 0},
        {{{"districtcode", ""},
          {"bizzonecode", ""},
          {"category", "0"},
          {"subcategory", "0"},
          {"pagesize", "50"}},
         30},  // the codes for all
    };
    for (const auto& filter : filters) {
        auto partners = PartnerInfo::partnerListWithDic(
            post("GetPartnerList", partnerListParameters(1, filter.overrides)));
        ASSERT_TRUE(partners);
        EXPECT_EQ(partners->size(), filter.count) << filter.overrides.dump();
        for (const auto& partner : *partners) {
            // Under the salon filter, each row must also carry "140" as its subcategory name.
            if (filter.overrides.value("subcategory", "") == "140") {
                EXPECT_EQ(partner->subCategoryName, "140");
            }
        }
    }

    // Distance and price sort upwards (isasc "true"), as the list screens send them.
    const std::pair<const char*, std::function<double(const PartnerInfo&)>> sorts[] = {
        {"5", [](const PartnerInfo& p) { return p.distance; }},
        {"7", [](const PartnerInfo& p) { return p.averagePrice; }},
    };
    for (const auto& [orderType, key] : sorts) {
        auto partners = PartnerInfo::partnerListWithDic(post(
            "GetPartnerList",
            partnerListParameters(1, {{"ordertype", orderType}, {"isasc", "true"}, {"pagesize", "30"}})));
        ASSERT_TRUE(partners);
        ASSERT_EQ(partners->size(), 30u);
        // Each adjacent pair must be in order: a row's key may equal the next one's but never
        // exceed it.
        for (size_t i = 1; i < partners->size(); ++i) {
            EXPECT_LE(key(*(*partners)[i - 1]), key(*(*partners)[i]))
                << "ordertype " << orderType << " row " << i;
        }
    }
    auto nearest = PartnerInfo::partnerListWithDic(
        post("GetPartnerList", partnerListParameters(1, {{"ordertype", "5"}, {"isasc", "true"}})));
    ASSERT_TRUE(nearest && !nearest->empty());
    // The nearest merchant lies under 200 from the query's position, and its icon comes from the
    // merchant pictures folder.
    EXPECT_LT(nearest->front()->distance, 200);
    EXPECT_TRUE(nearest->front()->iconUrl->starts_with("http://img.quorvi.test/pictures/merchant/"));
}

TEST_F(PartnerServiceTest, ShakeSuggestsTheNearestMerchantsNotYetSuggestedAndRanksReadAsShares) {
    // A position in the seeded city, any category and price, nothing excluded, two per page.
    const Json near = {{"customerid", "0"},     {"provincecode", "00122"}, {"citycode", "00122001"},
                       {"latitude", "34.7641"}, {"longitude", "113.6794"}, {"category", "0"},
                       {"minavgprice", "0"},    {"maxavgprice", "0"},      {"excludeid", ""},
                       {"pagesize", "2"},       {"pageindex", "1"}};
    Json answer = post("OnShake", near);
    EXPECT_EQ(readInt(answer, "result"), 1);
    auto first = PartnerInfo::partnerListWithDic(answer);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    // 1001 sits at the position itself, so it leads, and the second suggestion is at least as far.
    EXPECT_EQ(first->at(0)->partnerId, "1001") << "the merchant at the position comes first";
    EXPECT_LE(first->at(0)->distance, first->at(1)->distance);
    for (const auto& partner : *first) {
        EXPECT_GT(partner->goodCommentNumber, 0);
        // The good-comment figure is read as a per-cent share, so each must lie between 1 and 100.
        EXPECT_LE(partner->goodCommentNumber, 100) << "a share in per cent";
    }

    Json again = near;
    // The ids already shown go back comma-separated, in the form excludeid takes.
    again["excludeid"] = *first->at(0)->partnerId + "," + *first->at(1)->partnerId;
    auto second = PartnerInfo::partnerListWithDic(post("OnShake", again));
    ASSERT_TRUE(second && second->size() == 2u);
    for (const auto& partner : *second) {
        EXPECT_NE(partner->partnerId, first->at(0)->partnerId);
        EXPECT_NE(partner->partnerId, first->at(1)->partnerId);
    }

    // Category 3 (beauty) under 100 per head; a category number, as the screen sends it.
    Json narrowed = near;
    // Here category is sent as a number while the other fields stay strings.
    narrowed["category"] = 3;
    narrowed["maxavgprice"] = "100";
    narrowed["pagesize"] = "10";
    auto beauty = PartnerInfo::partnerListWithDic(post("OnShake", narrowed));
    ASSERT_TRUE(beauty && !beauty->empty());
    // maxavgprice 100 caps every suggested merchant's average price at 100.
    for (const auto& partner : *beauty) EXPECT_LE(partner->averagePrice, 100);
    // Excluding the five ids 1019 to 1023 leaves no beauty merchant under 100, and the stray "abc"
    // in the list does not make the call fail.
    narrowed["excludeid"] = "1019,1020,1021,1022,1023,abc";
    auto none = PartnerInfo::partnerListWithDic(post("OnShake", narrowed));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

}  // namespace
