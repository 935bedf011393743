/*
 * Builds salon booking records from a bookings answer. initWithDic reads one booking object
 * together with its nested "orderlist", each entry through OrderInfo::initWithDic.
 * reserveListArray maps the entries under "info" through initWithDic, and reserveListInfoWithDic
 * is another name for it.
 */
#include "model/ReserveListInfo.h"

#include "model/OrderInfo.h"
#include "model/RecordReader.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<ReserveListInfo> ReserveListInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto booking = std::make_shared<ReserveListInfo>();
    booking->orderTime = readText(dic, "contracttime");
    booking->hairManName = readText(dic, "partnercustomername");
    booking->ordergroupid = readText(dic, "ordergroupid");
    booking->orderid = readText(dic, "orderid");
    booking->partnerName = readText(dic, "partnername");
    // A booking without an "orderlist" gets an empty order vector, not nothing.
    booking->quanArray = buildRecordList<OrderInfo>(dic, "orderlist", &OrderInfo::initWithDic)
                             .value_or(std::vector<std::shared_ptr<OrderInfo>>{});
    return booking;
}

// Gives exactly what initWithDic gives, including nothing for a non-object.
std::shared_ptr<ReserveListInfo> ReserveListInfo::reserveListInfoWithDic(const Json& dic) {
    return initWithDic(dic);
}

std::vector<std::shared_ptr<ReserveListInfo>> ReserveListInfo::reserveListArray(const Json& dic) {
    // A missing "info" list becomes an empty vector.
    return buildRecordList<ReserveListInfo>(dic, "info", &ReserveListInfo::initWithDic)
        .value_or(std::vector<std::shared_ptr<ReserveListInfo>>{});
}

}  // namespace quorvi
