/*
 * Builds one merchant product from an object, or null for a non-object. productListWithDic reads
 * the "products" key, not "info" as the other list builders do.
 */
#include "model/ProductInfo.h"

namespace quorvi {

std::shared_ptr<ProductInfo> ProductInfo::initWithDic(const platform::Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<ProductInfo>();
    info->productId = readInt(dic, "productid");
    info->productName = readText(dic, "productname");
    info->productType = readInt(dic, "producttype");
    return info;
}

RecordList<ProductInfo> ProductInfo::productListWithDic(const platform::Json& answer) {
    return buildRecordList<ProductInfo>(answer, "products", &ProductInfo::initWithDic);
}

}  // namespace quorvi
