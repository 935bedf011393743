#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// One bookable salon service.
class ReserveProductInfo {
  public:
    static std::shared_ptr<ReserveProductInfo> initWithDic(const platform::Json& dic);
    static std::shared_ptr<ReserveProductInfo> reserveProductInfoWithDic(const platform::Json& dic);
    // The services under "info"; nothing when it holds no list.
    static RecordList<ReserveProductInfo> productArray(const platform::Json& dic);

    int isSelected = 0;  // set by the booking screens
    int productId = 0;
    std::optional<std::string> productType;
    std::optional<std::string> productName;
    float priceNow = 0;                     // "saleprice"
    float priceOld = 0;                     // "primeprice"
    std::optional<std::string> detail;      // "summary"
    std::optional<std::string> iconURLstr;  // "iconurl"
    int isFavoured = 0;
    int positionid = 0;
    int priceid = 0;
};

}  // namespace quorvi
