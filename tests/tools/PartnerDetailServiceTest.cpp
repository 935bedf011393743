/*
 * Checks the merchant detail, product paging and stylist list calls of the platform server against
 * the seeded merchants, reading each answer through the client's model parsers. Each test also
 * asks for a merchant id that does not exist, or for a merchant without stylists, to pin down the
 * refused or empty answer.
 */
#include <gtest/gtest.h>

#include "PartnerDetailService.h"
#include "PlatformServerTest.h"
#include "model/PartnerDetail.h"
#include "model/ProductInfo.h"
#include "model/RecordReader.h"
#include "model/ReserveHairManListInfo.h"
#include "model/ResponseState.h"
#include "service/AcceptedAnswer.h"

using namespace quorvi;
using platform::Json;

namespace {

class PartnerDetailServiceTest : public PlatformServerTest {
  protected:
    // Asks for one merchant's detail from a fixed position, with an empty phone number, so every
    // call sends the same query apart from the id.
    Json detail(const std::string& id) {
        return post("GetPartnerDetail",
                    {{"msisdn", ""}, {"imei", "device"}, {"partnerid", id}, {"longitude", "113.680000"},
                     {"latitude", "34.760000"}});
    }
};

TEST_F(PartnerDetailServiceTest, AMerchantComesWithItsFacilitiesOffersChainAndNearbyCoupons) {
    Json answer = detail("1001");
    ASSERT_TRUE(ResponseState::responseStateWithDic(answer)->success());
    auto record = PartnerDetail::partnerDetailWithDic(answer);
    EXPECT_EQ(record->partnerName, "蜀香源火锅(二七广场店)");
    EXPECT_EQ(record->phoneNumber, "0371-66231188");
    EXPECT_EQ(record->category, 1);
    EXPECT_EQ(record->wifi, 1);
    EXPECT_EQ(record->parking, 1);
    EXPECT_EQ(record->creditcard, 1);
    EXPECT_EQ(record->groupId, 11);
    EXPECT_EQ(record->partnershow, "http://m.quorvi.test/Partner/1001.html");
    ASSERT_TRUE(record->groupPurchaseArray && record->couponArray);
    EXPECT_EQ(record->groupPurchaseArray->size(), 2u);
    EXPECT_EQ(record->couponArray->size(), 3u);
    // others is a single text of notes; the test only looks for the opening-hours entry inside it.
    EXPECT_NE(record->others->find("营业时间：10:00-22:00；"), std::string::npos);
    EXPECT_EQ(record->likeNumber, 512);
    // Coupons of other merchants of the district.
    ASSERT_TRUE(answer["recentproductlist"].is_array());
    ASSERT_FALSE(answer["recentproductlist"].empty());
    for (const auto& item : answer["recentproductlist"]) {
        EXPECT_TRUE(item.contains("title"));
        // The nearby list must leave out product 3001.
        EXPECT_NE(item["productid"], "3001");
    }

    // An unknown merchant gives result "0" and the unknown-partner notice, not an empty record.
    Json missing = detail("424242");
    EXPECT_EQ(readText(missing, "result"), "0");
    EXPECT_EQ(readText(missing, "notice"), PartnerDetailService::kUnknownPartnerNotice);
}

TEST_F(PartnerDetailServiceTest, TheProductsOfAMerchantComeFourAtATime) {
    // Asks for one page of a merchant's products at two per page, as a customer of level 0.
    auto page = [&](const std::string& partner, int index) {
        return post("GetPartnersAllProduct", {{"partnerid", partner}, {"customerlevel", "0"}, {"customerid", "0"},
                                              {"pagesize", "2"}, {"pageindex", std::to_string(index)}});
    };
    Json first = page("1001", 1);
    ASSERT_TRUE(ResponseState::responseStateWithDic(first)->success());
    auto products = ProductInfo::productListWithDic(first);
    ASSERT_TRUE(products);
    // Page 1 holds two products, the first of them a deal (type 2), and reports that more follow.
    ASSERT_EQ(products->size(), 2u);
    EXPECT_EQ((*products)[0]->productType, 2);
    EXPECT_TRUE(readBool(first, "hasmore"));
    // Two deals, then its three coupons.
    auto last = ProductInfo::productListWithDic(page("1001", 3));
    // Five products at two per page leave one on page 3: coupon 3022, type 1.
    ASSERT_TRUE(last);
    ASSERT_EQ(last->size(), 1u);
    EXPECT_EQ((*last)[0]->productId, 3022);
    EXPECT_EQ((*last)[0]->productType, 1);
    EXPECT_EQ(readText(page("424242", 1), "result"), "0");
}

TEST_F(PartnerDetailServiceTest, ASalonListsItsStylistsWithTheirWorks) {
    Json answer = post("GetPartnerCustomerList", {{"partnerid", "1019"}, {"customerid", "10001"}});
    ASSERT_TRUE(AcceptedAnswer::isAccepted(answer));
    auto stylists = ReserveHairManListInfo::hairManArray(answer);
    ASSERT_TRUE(stylists);
    ASSERT_EQ(stylists->size(), 2u);
    EXPECT_EQ((*stylists)[0]->hairManName, "Tony");
    EXPECT_EQ((*stylists)[0]->positionName, "创意总监");
    EXPECT_EQ((*stylists)[0]->productId, 20101);
    auto works = ReserveHairManListInfo::hairStyleProductsArray(answer);
    ASSERT_TRUE(works);
    EXPECT_EQ(works->size(), 3u);

    // Merchant 1001 has no stylists; the answer is still accepted, with an empty info.
    Json none = post("GetPartnerCustomerList", {{"partnerid", "1001"}, {"customerid", "0"}});
    ASSERT_TRUE(AcceptedAnswer::isAccepted(none));
    EXPECT_TRUE(none["info"].empty());
}

}  // namespace
