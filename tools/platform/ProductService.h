#pragma once

#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// Deals and coupons: one product in detail, the product lists of the deal screens (by city, area,
// category, keyword and sort; the category deal list grouped by merchant), the stores that sell
// a product and a product's first reviews.
class ProductService {
  public:
    static void addActions(ActionTable& table);

    // "productid" with its nearest selling store from "longitude"/"latitude", its pictures, texts,
    // review counts and the merchant's other deals; refused for an unknown product.
    static platform::Json getProductDetail(const ServiceCall& call);
    // One page of the products of "citycode" ("0": any), "districtcode", "bigzonecode", "category"
    // and "subcategory" ("" or "0": any), deals or coupons by "producttype" ("0": both), whose name
    // or merchant holds "keyword", in the order of "ordertype" (5 nearest, 6 cheapest, 2 and 8 most
    // sold, else recommended). The category deal list (deals without keyword, "quantype" or
    // "isshowpoint") gets one entry per merchant with its deals in "partnerproductlist".
    static platform::Json getProductList(const ServiceCall& call);
    // One page of the stores selling "productid": its merchant and the other stores of its chain,
    // nearest first.
    static platform::Json getPartnerByProductID(const ServiceCall& call);

    // A list query: its SELECT (with a "distance" column), the bindings of its "?" in order, and
    // the ORDER BY a list request asks for.
    struct Query {
        std::string sql;
        std::vector<platform::Json> bindings;
        std::string order;
    };
    // The products a list request asks for.
    static Query listedProducts(const ServiceCall& call);
    // A row of that query as the lists send it.
    static platform::Json listedItem(const platform::Json& row);

    static constexpr const char* kUnknownProductNotice = "该产品不存在";
};

}  // namespace quorvi
