/*
 * Builds a map-pin merchant record from one answer object by reading each field with the null-safe
 * readers. District and business-zone names are looked up later through a lookup the caller
 * supplies, and the first name found is kept.
 */
#include "model/QLXProduct.h"

#include "model/RecordReader.h"

namespace quorvi {

namespace {

std::optional<std::string> nameOnFirstRead(std::optional<std::string>& name,
                                           const std::optional<std::string>& code,
                                           const QLXProduct::NameLookup& lookup) {
    // A name already held, from an earlier lookup or a setter, is returned without asking again. A
    // missing code or an empty lookup leaves the name as nothing. A lookup that finds nothing is
    // asked again on the next read.
    if (!name && code && lookup) name = lookup(*code);
    return name;
}

}  // namespace

std::shared_ptr<QLXProduct> QLXProduct::productWithDictionary(const platform::Json& dic) {
    auto product = std::make_shared<QLXProduct>();
    product->partnerId = readText(dic, "partnerid");
    product->partnerName = readText(dic, "partnername");
    product->productId = readText(dic, "productid");
    product->productName = readText(dic, "productname");
    product->productType = readInt(dic, "producttype");
    product->iconUrl = readText(dic, "iconurl");
    product->couponValue = readInt(dic, "couponvalue");
    product->couponDiscount = readInt(dic, "coupondiscount");
    product->couponId = readText(dic, "couponid");
    product->salePrice = readDouble(dic, "saleprice");
    product->address = readText(dic, "address");
    product->distance = readInt(dic, "distance");
    product->latitude = readDouble(dic, "latitude");
    product->longitude = readDouble(dic, "longitude");
    // Category codes go through the decimal-text reader, so the number 12 and the text "12" both
    // give "12".
    product->category = readDecimalText(dic, "category");
    product->subCategory = readDecimalText(dic, "subcategory");
    product->phone = readText(dic, "phone");
    product->district = readText(dic, "dictrictcode");
    product->bizzone = readText(dic, "bizzonecode");
    product->productList = readPlain(dic, "productlist");
    return product;
}

std::optional<std::string> QLXProduct::districtName(const NameLookup& lookup) {
    return nameOnFirstRead(districtName_, district, lookup);
}

std::optional<std::string> QLXProduct::bizzoneName(const NameLookup& lookup) {
    return nameOnFirstRead(bizzoneName_, bizzone, lookup);
}

}  // namespace quorvi
