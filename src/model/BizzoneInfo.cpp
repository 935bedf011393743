/*
 * Builds one business zone from an answer item, copying its coordinates, radius, code, name, order
 * and parent id. The parent id is the district code that DistrictInfo::districtListWithDic uses to
 * group zones under their district.
 */
#include "model/BizzoneInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

std::shared_ptr<BizzoneInfo> BizzoneInfo::bizzoneInfoWithDic(const platform::Json& dic) {
    auto zone = std::make_shared<BizzoneInfo>();
    zone->latitude = readDouble(dic, "BaiduLatitude");
    zone->longitude = readDouble(dic, "BaiduLongitude");
    zone->radius = readInt(dic, "Radius");
    zone->code = readText(dic, "code");
    zone->name = readText(dic, "name");
    zone->orderNumber = readInt(dic, "ordernum");
    zone->parentId = readText(dic, "parentid");
    return zone;
}

}  // namespace quorvi
