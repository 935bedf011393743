/*
 * Turns the stylist-position options of a booking filter answer into records. initWithDic reads
 * one option object, and reserveHairManPostionInfoWith maps the entries under "info" through it.
 */
#include "model/ReserveHairManPostionInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<ReserveHairManPostionInfo> ReserveHairManPostionInfo::initWithDic(const Json& dic) {
    // A JSON value that is not an object gives no record.
    if (!dic.is_object()) return nullptr;
    auto option = std::make_shared<ReserveHairManPostionInfo>();
    option->postionid = readDecimalText(dic, "positionid");
    option->postionName = readText(dic, "positionname");
    return option;
}

std::vector<std::shared_ptr<ReserveHairManPostionInfo>>
ReserveHairManPostionInfo::reserveHairManPostionInfoWith(const Json& dic) {
    // value_or turns a missing list into an empty vector, so callers cannot tell a missing list
    // from an empty one.
    return buildRecordList<ReserveHairManPostionInfo>(dic, "info", &ReserveHairManPostionInfo::initWithDic)
        .value_or(std::vector<std::shared_ptr<ReserveHairManPostionInfo>>{});
}

}  // namespace quorvi
