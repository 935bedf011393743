#pragma once

#include <optional>
#include <string>

#include "model/RecordReader.h"

namespace quorvi {

// One advertisement; a tap opens what `linkType` names.
class ADInfo {
  public:
    static RecordList<ADInfo> adListWithDic(const platform::Json& answer);

    int adId = 0;
    int relationId = 0;  // the merchant, coupon or deal opened
    int type = 0;
    std::optional<std::string> imageUrl;
    std::optional<std::string> adText;
    std::optional<std::string> adTitle;
    std::optional<std::string> linkUrl;
    int linkType = 0;  // 0 web page, 1 merchant, 2 coupon, 3 deal
};

}  // namespace quorvi
