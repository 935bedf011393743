#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"

namespace quorvi {

// One product of a merchant.
class ProductInfo {
  public:
    // Nothing when `dic` is no object.
    static std::shared_ptr<ProductInfo> initWithDic(const platform::Json& dic);
    // From "products"; nothing when the answer is no object or holds no list there.
    static RecordList<ProductInfo> productListWithDic(const platform::Json& answer);

    std::optional<std::string> productName;
    int productType = 0;  // 1 coupon, 2 deal
    int productId = 0;
};

}  // namespace quorvi
