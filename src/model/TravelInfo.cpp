#include "model/TravelInfo.h"

namespace quorvi {

RecordList<TravelInfo> TravelInfo::travelListWithdic(const platform::Json& answer) {
    return buildRecordList<TravelInfo>(answer, "info", [](const platform::Json& item) {
        auto travel = std::make_shared<TravelInfo>();
        travel->productId = readInt(item, "productid");
        travel->summary = readText(item, "summary");
        travel->productName = readText(item, "productname");
        travel->address = readText(item, "address");
        travel->distance = readText(item, "distance");
        travel->orderNumber = readInt(item, "ordernumber");
        travel->imageurl = readText(item, "imageurl");
        travel->iconurl = readText(item, "iconurl");
        travel->salePrice = readFloat(item, "saleprice");
        travel->primePrice = readFloat(item, "primeprice");
        travel->productType = readText(item, "producttype");
        travel->couponType = readText(item, "coupontype");
        return travel;
    });
}

}  // namespace quorvi
