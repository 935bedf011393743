/*
 * Tests the product endpoints of the platform server through the fixture's post helper: each
 * request is sent by name with string parameters, and the JSON answer is decoded with the client's
 * model readers or read raw through the record readers. Two helpers build requests. detail asks
 * for one deal from a fixed position and checks that the answer succeeded. listParameters builds
 * the category list request from defaults that each test overrides key by key. Every expected id,
 * count and order comes from the seeded data, so a change to the seed has to be matched here.
 */
#include <gtest/gtest.h>

#include "PlatformServerTest.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "PlatformServer.h"
#include "ProductService.h"
#include "model/CommentInfo.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "platform/net/HttpClient.h"
#include "service/APIClient.h"

using namespace quorvi;
using platform::Json;

namespace {

// The stand-in platform in this process, every host routed to it, driven through the real client.
class ProductServiceTest : public PlatformServerTest {
  protected:
    // Posts the id as text from a fixed longitude and latitude. A refused answer records a
    // non-fatal failure naming the id, but the decoded detail is still returned, so the caller's
    // own checks run as well.
    std::shared_ptr<GroupPurchaseDetailInfo> detail(int productId) {
        Json answer = post("GetProductDetail",
                           {{"productid", std::to_string(productId)}, {"longitude", "113.678500"}, {"latitude", "34.763100"}});
        EXPECT_TRUE(ResponseState::responseStateWithDic(answer)->success()) << productId;
        return GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(answer);
    }
    // The category deal list's request, with `changes` applied.
    static Json listParameters(const Json& changes = Json::object()) {
        // Defaults for the first page of ten. Every value is a string, as the request carries
        // them, and empty codes leave zone and district unset.
        Json parameters = {{"customerid", "0"},     {"customerlevel", "0"}, {"source", "3"},
                           {"longitude", "113.678500"}, {"latitude", "34.763100"}, {"producttype", "2"},
                           {"citycode", "122001"},  {"bigzonecode", ""},    {"districtcode", ""},
                           {"category", "1"},       {"subcategory", "0"},   {"ordertype", "5"},
                           {"isasc", "true"},       {"upleftlongitude", "0"}, {"pagesize", "10"},
                           {"pageindex", "1"}};
        // Assigning by key overwrites a default or adds a key the defaults lack. For example,
        // {"pageindex", "2"} asks for page two of the same query, and quantype or keyword are
        // simply added.
        for (const auto& [key, value] : changes.items()) parameters[key] = value;
        return parameters;
    }
};

// The position sent is the one from which store 1003's distance comes out as 0. Fields are checked
// on the decoded deal, and phonefee and otherproductlist are checked on the raw answer.
TEST_F(ProductServiceTest, ADealsDetailCarriesItsStorePicturesTextsReviewsAndOtherDeals) {
    Json answer = post("GetProductDetail", {{"productid", "2004"}, {"longitude", "113.6889"}, {"latitude", "34.7735"}});
    auto deal = GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(answer);
    EXPECT_EQ(deal->productId, 2004);
    EXPECT_EQ(deal->nearestParterId, 1003);
    EXPECT_EQ(deal->distance, 0) << "standing at the store";
    EXPECT_TRUE(deal->supportOfflinePay);
    EXPECT_EQ(deal->offlinePrice, 34);
    EXPECT_TRUE(deal->isLeftProduct);
    EXPECT_EQ(deal->commentCount, 1);
    EXPECT_EQ(deal->goodCommentCount, 1);
    EXPECT_EQ(answer["phonefee"], answer["onlineprice"]) << "the phone bill's price, fee included";
    // An absent productsShow becomes an empty text here, so the find fails instead of the test
    // stopping.
    EXPECT_NE(deal->productsShow.value_or("").find("/tuan/2004.html"), std::string::npos);
    // Exactly one ';' in the joined detail-picture text.
    EXPECT_EQ(std::count(deal->imgdetailurl->begin(), deal->imgdetailurl->end(), ';'), 1);
    // The array and its size are asserted before element 0 is read, so a missing list ends the
    // test instead of indexing past the end.
    ASSERT_TRUE(answer["otherproductlist"].is_array());
    ASSERT_EQ(answer["otherproductlist"].size(), 1u);
    EXPECT_EQ(readInt(answer["otherproductlist"][0], "productid"), 2039);

    // An unknown id is refused even without a position. The notice is compared as an optional, so
    // an absent notice fails too.
    Json unknown = post("GetProductDetail", {{"productid", "99999"}});
    EXPECT_FALSE(ResponseState::responseStateWithDic(unknown)->success());
    EXPECT_EQ(readText(unknown, "notice"), std::optional<std::string>(ProductService::kUnknownProductNotice));
}

// Each check fetches its deal anew, so 2016 is posted twice. The trailing messages name the kind
// of deal each seeded id is expected to be.
TEST_F(ProductServiceTest, TheSeedHoldsADealOfEveryKindTheDealPageTellsApart) {
    EXPECT_TRUE(detail(2016)->isScoreCanBuy) << "points price";
    EXPECT_EQ(textValue(&detail(2016)->scoreValue), std::optional<std::string>("580"));
    EXPECT_TRUE(detail(2012)->supportOfflinePay) << "paid at the shop";
    EXPECT_FALSE(detail(2041)->isLeftProduct) << "sold out";
    EXPECT_EQ(detail(2042)->endDate, std::optional<std::string>("2026-12-22 23:59:59")) << "ending soon";
    EXPECT_EQ(detail(2043)->startDate, std::optional<std::string>("2027-01-01 00:00:00")) << "not begun";
    EXPECT_EQ(detail(2044)->channelId, 3001) << "from the outside site";
    EXPECT_EQ(detail(2045)->allowordertype, 8) << "not for sale";
    EXPECT_FALSE(detail(2034)->detail.value_or("").empty()) << "travel itinerary";
    // A deal without texts of its own carries the fixed text "无" as its tips, not an empty or
    // absent value.
    EXPECT_EQ(detail(2003)->tips, std::optional<std::string>("无")) << "a deal without its own texts";
}

// The order form reads the phone-bill permission and the refund kinds from the deal's detail.
TEST_F(ProductServiceTest, ADealsDetailCarriesWhatTheOrderFormReads) {
    // The expected refund flags of one deal. The phone-bill permission is expected to be set for
    // every case.
    struct Case {
        int productId;
        bool refund;
        bool expiredRefund;
    };
    // Deal 2004 differs from the other two only in its expired-refund flag, which is false.
    for (const auto& c : {Case{2001, true, true}, Case{2004, true, false}, Case{2003, true, true}}) {
        auto deal = detail(c.productId);
        // ASSERT ends the whole test at the first deal that fails to decode, because the remaining
        // reads would dereference nothing.
        ASSERT_TRUE(deal) << c.productId;
        EXPECT_TRUE(boolValue(&deal->allowPhoneFeePay)) << c.productId;
        EXPECT_EQ(deal->isRefund, c.refund) << c.productId;
        EXPECT_EQ(deal->isExpiredfund, c.expiredRefund) << c.productId;
    }
}

// The default request asks for the first ten deals of category 1, and the answer decodes to
// merchants, each carrying its own deals in partnerProductList.
TEST_F(ProductServiceTest, TheCategoryDealListGroupsTheDealsUnderTheirMerchantsNearestFirst) {
    auto merchants = GroupPurchaseInfo::groupPurchaseListWithDic(post("GetProductList", listParameters()));
    // Ten merchants fill the default page size of 10.
    ASSERT_TRUE(merchants && merchants->size() == 10u);
    // Starting at -1 lets the first merchant's distance, which is 0 or more, pass the
    // non-decreasing check.
    int lastDistance = -1;
    for (const auto& merchant : *merchants) {
        SCOPED_TRACE(merchant->partnerName.value_or(""));
        EXPECT_GE(merchant->distance, lastDistance);
        lastDistance = merchant->distance;
        ASSERT_TRUE(merchant->partnerProductList.is_array() && !merchant->partnerProductList.empty());
        for (const Json& entry : merchant->partnerProductList) {
            // Each raw entry is decoded on its own. It must be of the requested producttype 2 and
            // carry its merchant's name.
            auto deal = GroupPurchaseInfo::initWithDic(entry);
            ASSERT_TRUE(deal);
            EXPECT_EQ(deal->productType, 2);
            EXPECT_EQ(deal->partnerName, merchant->partnerName);
        }
    }
    // Page two only has to decode to a list; its content is not checked.
    Json second = post("GetProductList", listParameters({{"pageindex", "2"}}));
    EXPECT_TRUE(GroupPurchaseInfo::groupPurchaseListWithDic(second));
}

// Each case applies its changes over the category-list defaults and expects the full number of
// matches in the seed.
TEST_F(ProductServiceTest, TheFlatListsFilterByZoneSubCategoryAndKeyword) {
    struct Case {
        const char* name;
        Json changes;
        size_t count;
    };
    // The last case sends SQL-like text as the keyword and expects zero matches, which shows that
    // the keyword is matched as plain text.
    const std::vector<Case> cases = {
        {"salons of sub-category 140", Json{{"quantype", "3"}, {"category", "3"}, {"subcategory", "140"}}, 4},
        {"zone 花园路", Json{{"quantype", "3"}, {"category", "0"}, {"bigzonecode", "1220010401"}}, 6},
        {"keyword", Json{{"keyword", "蛋糕"}, {"category", "0"}}, 2},
        {"keyword is no SQL", Json{{"keyword", "' OR 1=1 --"}, {"category", "0"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json parameters = listParameters(c.changes);
        // Set after the changes, so that every case lists up to 100 and the count is the whole
        // match, not one page.
        parameters["pagesize"] = "100";
        auto list = GroupPurchaseInfo::groupPurchaseListWithDic(post("GetProductList", parameters));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->size(), c.count);
        // Every listed deal must decode with a nonzero id.
        for (const auto& deal : *list) EXPECT_NE(deal->productId, 0);
    }
}

// Deal 2016 is asked for from a point nearer to store 1013 than to store 1014.
TEST_F(ProductServiceTest, TheStoresOfADealAreItsMerchantAndTheOtherStoresOfItsChain) {
    auto stores = PartnerInfo::partnerListWithDic(post(
        "GetPartnerByProductID",
        {{"customerid", "0"}, {"productid", "2016"}, {"pagesize", "10"}, {"pageindex", "1"}, {"longitude", "113.6772"},
         {"latitude", "34.7627"}}));
    ASSERT_TRUE(stores);
    ASSERT_EQ(stores->size(), 2u);
    EXPECT_EQ((*stores)[0]->partnerId, std::optional<std::string>("1013")) << "nearest first";
    EXPECT_EQ((*stores)[1]->partnerId, std::optional<std::string>("1014"));
    // The second store is strictly farther than 0, so the position sent was used.
    EXPECT_GT((*stores)[1]->distance, 0);

    // Without position or paging fields the request still answers, and deal 2004 has one store.
    auto single = PartnerInfo::partnerListWithDic(post("GetPartnerByProductID", {{"productid", "2004"}}));
    ASSERT_TRUE(single);
    EXPECT_EQ(single->size(), 1u);
}

// A page size of 3 takes the three newest comments of deal 2001, and hasmore says that older ones
// remain.
TEST_F(ProductServiceTest, ADealsCommentsComeNewestFirstInPages) {
    Json answer = post("GetCommentList", {{"productid", "2001"}, {"partnerid", "0"}, {"commenttype", "2"},
                                          {"pagesize", "3"}, {"pageindex", "1"}});
    auto comments = CommentInfo::commentListWithdic(answer);
    ASSERT_TRUE(comments);
    ASSERT_EQ(comments->size(), 3u);
    EXPECT_EQ((*comments)[0]->nickName, std::optional<std::string>("lily"));
    EXPECT_EQ(readBool(answer, "hasmore"), true);
}

}  // namespace
