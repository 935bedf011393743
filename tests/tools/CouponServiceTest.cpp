/*
 * Drives the coupon endpoints of the in-process platform through real posts and reads the answers
 * with the client's own model parsers. The fixture's couponPage starts from the full parameter set
 * of the older coupon list and overlays only the keys a test names, so each case differs from the
 * default page by those keys alone. ids reduces a list answer to the coupon ids in the order the
 * server sent them. One test reads a coupon's detail together with its merchant's other coupons;
 * the other pages, sorts and filters the list.
 */
#include <gtest/gtest.h>

#include "PlatformServerTest.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CouponService.h"
#include "ProductService.h"
#include "PlatformServer.h"
#include "model/CouponDetail.h"
#include "model/CouponInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "platform/net/HttpClient.h"
#include "service/APIClient.h"

using namespace quorvi;
using platform::Json;

namespace {

// The stand-in platform in this process, reached through the real client.
class CouponServiceTest : public PlatformServerTest {
  protected:
    // The coupon list page for the filters given, as the older coupon list sends them.
    Json couponPage(Json changes = Json::object()) {
        Json parameters = {{"customerid", "0"},     {"customerlevel", "0"}, {"longitude", "113.679400"},
                           {"latitude", "34.764100"}, {"source", "3"},        {"producttype", "0"},
                           {"citycode", ""},          {"bigzonecode", ""},    {"districtcode", ""},
                           {"category", "0"},         {"subcategory", "0"},   {"ordertype", "0"},
                           {"isasc", "false"},        {"quantype", "3"},      {"pagesize", "20"},
                           {"pageindex", "1"}};
        // Each key in changes replaces its default or is added if new, so
        // couponPage({{"pageindex", "2"}}) posts the first page's filters with only the page
        // moved.
        for (const auto& [key, value] : changes.items()) parameters[key] = value;
        return post("GetProductList", parameters);
    }
    static std::vector<int> ids(const Json& answer) {
        std::vector<int> shown;
        // When couponListWithdic yields nothing, value_or supplies an empty vector, so ids returns
        // an empty list instead of failing.
        for (const auto& coupon : CouponInfo::couponListWithdic(answer).value_or(std::vector<std::shared_ptr<CouponInfo>>{}))
            shown.push_back(coupon->couponId);
        return shown;
    }
};

TEST_F(CouponServiceTest, ACouponsPageHasItsNearestStorePolicyAndTheMerchantsOtherCoupons) {
    const Json answer =
        post("GetProductDetail", {{"productid", 3001}, {"longitude", "113.679400"}, {"latitude", "34.764100"}});
    ASSERT_TRUE(ResponseState::responseStateWithDic(answer)->success());
    auto coupon = CouponDetail::couponDetailWithdic(answer);
    ASSERT_TRUE(coupon);
    EXPECT_EQ(coupon->productId, 3001);
    EXPECT_EQ(coupon->couponName, std::optional<std::string>("【蜀香源火锅】"));
    EXPECT_EQ(coupon->policybriefs, std::optional<std::string>("凭券锅底半价"));
    EXPECT_EQ(coupon->partnerId, 1001);
    EXPECT_EQ(coupon->distance, 0) << "the caller stands at the store";
    EXPECT_EQ(coupon->partnerPhone, std::optional<std::string>("0371-66231188"));
    EXPECT_EQ(coupon->policyDetail, std::optional<std::string>("1. 每桌限用一张，不与其他优惠同享\n2. 结账前请出示优惠券"));
    EXPECT_TRUE(coupon->beginDate && coupon->endDate);
    EXPECT_FALSE(coupon->imageurl.value_or("").empty());
    EXPECT_FALSE(coupon->productsShow.value_or("").empty());
    // Coupon 3013 below carries allowordertype 8, so this check tells the two coupons apart.
    EXPECT_NE(coupon->allowordertype, 8);
    ASSERT_TRUE(answer["otherproductlist"].is_array());
    std::vector<std::string> others;
    // Titles are kept in the server's order, and a missing title becomes an empty string, so the
    // comparison still shows which entry lacked one.
    for (const Json& item : answer["otherproductlist"]) others.push_back(readText(item, "title").value_or(""));
    EXPECT_EQ(others, (std::vector<std::string>{"凭券赠酸梅汤一扎", "午市凭券菜品9折"}));

    // The second coupon is asked for without coordinates, since only its order type is checked.
    EXPECT_EQ(CouponDetail::couponDetailWithdic(post("GetProductDetail", {{"productid", 3013}}))->allowordertype, 8);
    const Json unknown = post("GetProductDetail", {{"productid", 999999}});
    // An id that is no coupon passes on to the product service, which knows no such product.
    EXPECT_EQ(readText(unknown, "notice"), std::optional<std::string>(ProductService::kUnknownProductNotice));
}

TEST_F(CouponServiceTest, TheOlderListPagesCouponsByAreaCategoryAndOrder) {
    Json first = couponPage();
    ASSERT_TRUE(ResponseState::responseStateWithDic(first)->success());
    // Twenty coupons on the first page plus the two on page 2 make 22 under the default filters,
    // and hasmore marks that a further page exists.
    EXPECT_EQ(ids(first).size(), 20u);
    EXPECT_TRUE(readBool(first, "hasmore"));
    EXPECT_EQ(ids(couponPage({{"pageindex", "2"}})), (std::vector<int>{3021, 3022}));

    // Only the first id of each sort is checked, so the order of the rest is left free.
    auto downloads = ids(couponPage({{"ordertype", "8"}}));
    ASSERT_FALSE(downloads.empty());
    EXPECT_EQ(downloads.front(), 3003) << "the most downloaded first";
    auto nearest = ids(couponPage({{"ordertype", "5"}, {"isasc", "true"}}));
    ASSERT_FALSE(nearest.empty());
    EXPECT_EQ(nearest.front(), 3001) << "the caller stands at 蜀香源火锅";

    for (const auto& [key, value] : {std::pair<std::string, std::string>{"districtcode", "12200104"},
                                     {"category", "1"}}) {
        SCOPED_TRACE(key);
        auto narrowed = ids(couponPage({{key, value}}));
        EXPECT_FALSE(narrowed.empty());
        // A filtered list must keep some coupons and stay under the 22 of the unfiltered list,
        // showing that the filter dropped at least one.
        EXPECT_LT(narrowed.size(), 22u);
    }
    // A district with no coupons still gives a list, only an empty one.
    EXPECT_TRUE(ids(couponPage({{"districtcode", "99999999"}})).empty());

    // This posts three parameters instead of couponPage's full set, with producttype 2 selecting
    // the category deal list.
    auto deals = post("GetProductList", {{"producttype", "2"}, {"pageindex", "1"}, {"pagesize", "5"}});
    ASSERT_TRUE(ResponseState::responseStateWithDic(deals)->success()) << "other lists are answered as before";
    // The category deal list: merchants, each with its deals.
    EXPECT_EQ(readInt(deals["info"][0]["partnerproductlist"][0], "producttype"), 2);
}

}  // namespace
