#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

class HairManListInfo;

// The detail of one salon service.
class ReserveDetailInfo {
  public:
    static std::shared_ptr<ReserveDetailInfo> initWithDic(const platform::Json& dic);
    // Stylist rows from "info"; nothing when it holds no list.
    static RecordList<HairManListInfo> reserveDetailHairMenArrayWithDic(const platform::Json& dic);

    std::optional<std::string> detailcontent;
    platform::Json serveProductsArray;
    platform::Json hairMenArray;
    platform::Json allowPhoneFeePay;  // as sent
    int productId = 0;
    std::optional<std::string> partnerName;
    std::optional<std::string> productName;
    platform::Json partnerProductList;  // as sent
    int productType = 0;
    int couponType = 0;
    float salePrice = 0;
    float onlinePrice = 0;
    std::optional<long long> onlinePriceFen;  // the same in fen, exact
    float primePrice = 0;
    std::optional<std::string> address;
    int orderNumber = 0;
    int distance = 0;
    std::optional<std::string> summary;
    std::optional<std::string> iconUrl;
    std::optional<std::string> imageUrl;
    platform::Json isScoreBuy;                 // "allowpointbuy" as sent
    std::optional<std::string> scoreValue;     // "point"
    std::optional<std::string> productDetail;  // "summary" again
};

}  // namespace quorvi
