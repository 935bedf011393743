/*
 * Builds the chosen city's districts from "districtinfo". Each district gets the business zones
 * from "bizzoneinfo" whose parent id equals its code.
 */
#include "model/DistrictInfo.h"

#include <map>
#include <vector>

namespace quorvi {

std::shared_ptr<DistrictInfo> DistrictInfo::districtInfoWithDic(const platform::Json& dic) {
    auto district = std::make_shared<DistrictInfo>();
    district->code = readText(dic, "code");
    district->name = readText(dic, "name");
    district->orderNumber = readInt(dic, "ordernum");
    district->parentId = readText(dic, "parentid");
    return district;
}

RecordList<DistrictInfo> DistrictInfo::districtListWithDic(const platform::Json& answer) {
    RecordList<DistrictInfo> districts =
        buildRecordList<DistrictInfo>(answer, "districtinfo", &DistrictInfo::districtInfoWithDic);
    // When the districts cannot be built, the zones are never read.
    if (!districts) return districts;

    std::map<std::string, std::vector<std::shared_ptr<BizzoneInfo>>> groups;
    const RecordList<BizzoneInfo> zones = buildRecordList<BizzoneInfo>(
        answer, "bizzoneinfo", [](const platform::Json& item) -> std::shared_ptr<BizzoneInfo> {
            auto zone = BizzoneInfo::bizzoneInfoWithDic(item);
            // Zones without a parent id cannot be grouped and are dropped, so the dereference
            // below holds.
            return zone->parentId ? zone : nullptr;
        });
    // If the zones cannot be read, the districts are still returned, without zones.
    if (!zones) return districts;
    for (const auto& zone : *zones) groups[*zone->parentId].push_back(zone);

    for (const auto& district : *districts) {
        // A district without a code cannot match a group and keeps its default bizzoneArray.
        if (!district->code) continue;
        const auto group = groups.find(*district->code);
        if (group != groups.end()) district->bizzoneArray = group->second;
    }
    return districts;
}

}  // namespace quorvi
