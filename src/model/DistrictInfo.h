#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/BizzoneInfo.h"
#include "model/RecordReader.h"

namespace quorvi {

// A district of the chosen city with its business zones.
class DistrictInfo {
  public:
    // A district without zones.
    static std::shared_ptr<DistrictInfo> districtInfoWithDic(const platform::Json& dic);
    // The districts of "districtinfo" with the zones of "bizzoneinfo" attached.
    static RecordList<DistrictInfo> districtListWithDic(const platform::Json& answer);

    std::optional<std::string> code;
    std::optional<std::string> name;
    int orderNumber = 0;
    std::optional<std::string> parentId;
    RecordList<BizzoneInfo> bizzoneArray;  // nothing when no zone names the district
};

}  // namespace quorvi
