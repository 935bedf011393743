/*
 * Builds the detail record of a salon service from an answer object, and lists its stylists from
 * the answer's "info" list.
 */
#include "model/ReserveDetailInfo.h"

#include "model/FenField.h"
#include "model/HairManListInfo.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<ReserveDetailInfo> ReserveDetailInfo::initWithDic(const Json& dic) {
    // An answer that is not an object gives no record rather than an empty one.
    if (!dic.is_object()) return nullptr;
    auto detail = std::make_shared<ReserveDetailInfo>();
    detail->allowPhoneFeePay = readPlain(dic, "allowphonefeepay");
    detail->productId = readInt(dic, "productid");
    detail->partnerName = readText(dic, "partnername");
    detail->productName = readText(dic, "productname");
    detail->partnerProductList = readPlain(dic, "partnerproductlist");
    detail->productType = readInt(dic, "producttype");
    detail->couponType = readInt(dic, "coupontype");
    detail->salePrice = readFloat(dic, "saleprice");
    detail->onlinePrice = readFloat(dic, "onlineprice");
    // The online price is read twice: once as a float, and once by readFen into the fen field.
    detail->onlinePriceFen = readFen(dic, "onlineprice");
    detail->primePrice = readFloat(dic, "primeprice");
    detail->address = readText(dic, "address");
    detail->orderNumber = readInt(dic, "ordernumber");
    detail->distance = readInt(dic, "distance");
    detail->summary = readText(dic, "summary");
    detail->iconUrl = readText(dic, "iconurl");
    detail->imageUrl = readText(dic, "imageurl");
    detail->isScoreBuy = readPlain(dic, "allowpointbuy");
    detail->scoreValue = readText(dic, "point");
    detail->productDetail = readText(dic, "summary");
    return detail;
}

RecordList<HairManListInfo> ReserveDetailInfo::reserveDetailHairMenArrayWithDic(const Json& dic) {
    // Each object item is passed to HairManListInfo::hairManListInfoWithDic, and items it gives no
    // record for are dropped. A missing "info" list gives nothing rather than an empty list.
    return buildRecordList<HairManListInfo>(dic, "info", &HairManListInfo::hairManListInfoWithDic);
}

}  // namespace quorvi
