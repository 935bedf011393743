/*
 * Reads a cinema's ticket products, keeping every field as text, prices and ids included. A
 * non-object entry gives nothing.
 */
#include "model/FilmProduct.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<FilmProduct> FilmProduct::filmProductInfoWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto product = std::make_shared<FilmProduct>();
    product->allowpointbuy = readText(dic, "allowpointbuy");
    product->summary = readText(dic, "summary");
    product->producttype = readText(dic, "producttype");
    product->productname = readText(dic, "productname");
    product->productid = readText(dic, "productid");
    product->primeprice = readText(dic, "primeprice");
    product->point = readText(dic, "point");
    product->imageurl = readText(dic, "imageurl");
    product->onlineprice = readText(dic, "onlineprice");
    return product;
}

RecordList<FilmProduct> FilmProduct::filmProductListWithDic(const Json& dic) {
    // The products come from the answer's top-level "product" list, not from "info".
    return buildRecordList<FilmProduct>(dic, "product", &FilmProduct::filmProductInfoWithDic);
}

}  // namespace quorvi
