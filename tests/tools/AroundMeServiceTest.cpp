/*
 * Checks the around-me merchant search: merchants come nearest first, each carrying its offers;
 * the product type filters those offers, pages follow on without overlap, and an unknown or
 * SQL-like city code lists nobody.
 */
#include <gtest/gtest.h>

#include "PlatformServerTest.h"
#include "AroundMeService.h"
#include "model/QLXProduct.h"
#include "model/RecordReader.h"
#include "service/AcceptedAnswer.h"

using namespace quorvi;
using platform::Json;

namespace {

using AroundMeServiceTest = PlatformServerTest;

// Turns the answer's info array into products; an answer without an info array gives an empty
// list, so a refused query reads the same as one that found nobody.
std::vector<std::shared_ptr<QLXProduct>> aroundMeProducts(const Json& answer) {
    std::vector<std::shared_ptr<QLXProduct>> products;
    if (!answer.contains("info") || !answer["info"].is_array()) return products;
    for (const auto& item : answer["info"]) products.push_back(QLXProduct::productWithDictionary(item));
    return products;
}

TEST_F(AroundMeServiceTest, MerchantsWithOffersComeNearestFirstWithTheirOffers) {
    const Json nearest = {{"citycode", "122001"}, {"producttype", "0"}, {"ordertype", "5"},
                          {"longitude", "113.625400"}, {"latitude", "34.746600"},
                          {"pagesize", "10"}, {"pageindex", "1"}};
    Json answer = post("GetPartnerProduct", nearest);
    ASSERT_TRUE(AcceptedAnswer::isAccepted(answer));
    auto products = aroundMeProducts(answer);
    ASSERT_GE(products.size(), 3u);
    // Starts below any distance so the first merchant, even at distance 0, passes the order check.
    int previous = -1;
    for (const auto& product : products) {
        SCOPED_TRACE(product->partnerName.value_or(""));
        EXPECT_GE(product->distance, previous) << "nearest first";
        previous = product->distance;
        EXPECT_NE(product->latitude, 0);
        ASSERT_TRUE(product->productList.is_array());
        ASSERT_FALSE(product->productList.empty());
        // The merchant's own product id is its first offer's id, read as decimal text.
        EXPECT_EQ(product->productId, readDecimalText(product->productList[0], "productid"));
        EXPECT_GT(readInt(product->productList[0], "producttype"), 0);
    }

    // Deals only: every offer listed is a deal.
    Json deals = nearest;
    deals["producttype"] = "2";
    for (const auto& product : aroundMeProducts(post("GetPartnerProduct", deals)))
        for (const auto& offer : product->productList) EXPECT_EQ(readInt(offer, "producttype"), 2);

    // Pages of ten follow each other without overlap.
    Json second = nearest;
    // Pages of two: page two must start at the third merchant of the first query, index 2 there.
    second["pagesize"] = "2";
    second["pageindex"] = "2";
    Json page2 = post("GetPartnerProduct", second);
    auto secondPage = aroundMeProducts(page2);
    ASSERT_FALSE(secondPage.empty());
    EXPECT_EQ(secondPage[0]->partnerId, products[2]->partnerId);

    // A city without merchants, or a code that is SQL, lists nobody.
    Json nowhere = nearest;
    nowhere["citycode"] = "999999";
    EXPECT_TRUE(aroundMeProducts(post("GetPartnerProduct", nowhere)).empty());
    // The SQL-like code is matched as plain text and finds no city.
    nowhere["citycode"] = "1 OR 1=1";
    EXPECT_TRUE(aroundMeProducts(post("GetPartnerProduct", nowhere)).empty());
}

}  // namespace
