/*
 * Exercises the favourites endpoints of the in-process platform for customer 10001, who starts
 * with merchant 1003 and deal 2001 as favourites. manage wraps ManageFavorites: type 1 is a
 * merchant and 2 a product, optype 1 adds and 0 removes. The helpers turn a list answer into the
 * ids it shows. Each test changes favourites through manage and reads them back through the list
 * endpoints, so the order of calls inside a test matters, because a later check sees the state an
 * earlier manage left.
 */
#include <gtest/gtest.h>

#include "FavoriteService.h"
#include "PlatformServerTest.h"
#include "model/GroupPurchaseInfo.h"
#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"

using namespace quorvi;
using platform::Json;

namespace {

class FavoriteServiceTest : public PlatformServerTest {
  protected:
    Json manage(const std::string& id, const std::string& type, const std::string& op, const std::string& customer = "10001") {
        return post("ManageFavorites", {{"customerid", customer}, {"id", id}, {"type", type}, {"optype", op}});
    }
    std::vector<std::string> partnerIds(const Json& answer) {
        std::vector<std::string> ids;
        // A partner without an id shows as an empty string, so the comparison still counts it.
        for (const auto& partner : PartnerInfo::partnerListWithDic(answer).value_or(std::vector<std::shared_ptr<PartnerInfo>>{}))
            ids.push_back(partner->partnerId.value_or(""));
        return ids;
    }
    std::vector<int> productIds(const Json& answer) {
        std::vector<int> ids;
        for (const auto& product : GroupPurchaseInfo::groupPurchaseListWithDic(answer).value_or(
                 std::vector<std::shared_ptr<GroupPurchaseInfo>>{}))
            ids.push_back(product->productId);
        return ids;
    }
    // The parsed state is dereferenced directly, so responseStateWithDic must give a state for
    // every answer these tests post.
    static bool accepted(const Json& answer) { return ResponseState::responseStateWithDic(answer)->success(); }
    static std::string notice(const Json& answer) { return readText(answer, "notice").value_or(""); }
};

TEST_F(FavoriteServiceTest, AFavouriteMerchantShowsInTheListAndInItsStateQuery) {
    auto list = [&](const Json& extra = Json::object()) {
        Json parameters = {{"customerid", "10001"}, {"pageindex", "1"}, {"pagesize", "10"}};
        // update overlays extra onto the page parameters, so the state query is the same list call
        // plus partnerId.
        parameters.update(extra);
        return post("GetFavoritePartner", parameters);
    };
    EXPECT_EQ(partnerIds(list()), std::vector<std::string>{"1003"});
    // The merchant page's state query: nothing for a merchant that is no favourite.
    Json before = list({{"partnerId", "1019"}});
    ASSERT_TRUE(accepted(before));
    // A merchant that is not a favourite still gets an accepted answer, with a null info, so "not
    // a favourite" differs from a refused query.
    EXPECT_TRUE(before["info"].is_null());

    Json added = manage("1019", "1", "1");
    ASSERT_TRUE(accepted(added)) << added.dump();
    EXPECT_EQ(partnerIds(list()), (std::vector<std::string>{"1019", "1003"}));  // newest first
    EXPECT_EQ(partnerIds(list({{"partnerId", "1019"}})), std::vector<std::string>{"1019"});
    // Adding the same merchant twice is refused with its own notice instead of listing it twice.
    EXPECT_EQ(notice(manage("1019", "1", "1")), FavoriteService::kAlreadyFavoriteNotice);

    // The page shows the new like.
    Json detail = post("GetPartnerDetail", {{"partnerid", "1019"}, {"msisdn", ""}, {"imei", "x"},
                                            {"longitude", "0"}, {"latitude", "0"}});
    EXPECT_EQ(detail["partnerscore"]["likednum"], 521);

    ASSERT_TRUE(accepted(manage("1019", "1", "0")));
    EXPECT_EQ(partnerIds(list()), std::vector<std::string>{"1003"});
    // Removing again finds nothing, so the removal is not silently accepted.
    EXPECT_EQ(notice(manage("1019", "1", "0")), FavoriteService::kNotFavoriteNotice);
}

TEST_F(FavoriteServiceTest, DealsAndCouponsAreFavouritesOfTheirOwnType) {
    auto list = [&](const std::string& type, const std::string& productId = "") {
        Json parameters = {{"customerid", "10001"}, {"producttype", type}, {"pageindex", "1"}, {"pagesize", "10"}};
        if (!productId.empty()) parameters["productid"] = productId;
        return post("GetFavoriteProduct", parameters);
    };
    EXPECT_EQ(productIds(list("2")), std::vector<int>{2001});
    // producttype 1 lists coupons and 2 deals, and the customer starts with no coupon favourites.
    EXPECT_TRUE(list("1")["info"].empty());
    // ManageFavorites takes coupons and deals alike as type 2, and the list endpoint separates
    // them by producttype.
    ASSERT_TRUE(accepted(manage("3014", "2", "1")));  // a coupon is a product too
    EXPECT_EQ(productIds(list("1")), std::vector<int>{3014});
    EXPECT_EQ(productIds(list("2")), std::vector<int>{2001});
    EXPECT_EQ(productIds(list("1", "3014")), std::vector<int>{3014});
    // With a productid the list becomes a state query: a null info for 2002, which is not a
    // favourite, and an entry for 2001, which is.
    EXPECT_TRUE(list("2", "2002")["info"].is_null());
    EXPECT_FALSE(list("2", "2001")["info"].is_null());
}

TEST_F(FavoriteServiceTest, UnknownCustomersItemsAndOperationsAreRefused) {
    struct Case {
        const char* name;
        Json answer;
        const char* notice;
    };
    const Case cases[] = {
        {"unknown customer", manage("1001", "1", "1", "99999"), FavoriteService::kUnknownCustomerNotice},
        {"unknown merchant", manage("424242", "1", "1"), FavoriteService::kUnknownItemNotice},
        {"unknown product", manage("424242", "2", "1"), FavoriteService::kUnknownItemNotice},
        {"unknown type", manage("1001", "7", "1"), FavoriteService::kUnknownItemNotice},
        {"unknown operation", manage("1001", "1", "5"), FavoriteService::kUnknownItemNotice},
        {"text that looks like SQL", manage("1001 OR 1=1", "1", "0"), FavoriteService::kNotFavoriteNotice},
        {"list of an unknown customer",
         post("GetFavoritePartner", {{"customerid", "99999"}, {"pageindex", "1"}, {"pagesize", "10"}}),
         FavoriteService::kUnknownCustomerNotice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every refusal carries result "0" next to its notice.
        EXPECT_EQ(readText(c.answer, "result"), "0");
        EXPECT_EQ(notice(c.answer), c.notice);
    }
    EXPECT_EQ(partnerIds(post("GetFavoritePartner", {{"customerid", "10001"}, {"pageindex", "1"}, {"pagesize", "10"}})),
              std::vector<std::string>{"1003"});
}

}  // namespace
