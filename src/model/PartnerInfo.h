#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"

namespace quorvi {

// One row of a merchant list.
class PartnerInfo {
  public:
    // Nothing when `dic` is no object.
    static std::shared_ptr<PartnerInfo> initWithDic(const platform::Json& dic);
    static RecordList<PartnerInfo> partnerListWithDic(const platform::Json& answer);

    int isSelected = 0;
    // From the item's "PartnerScore" object.
    float averagePrice = 0;
    int commentNumber = 0;
    int downloadNumber = 0;
    int goodCommentNumber = 0;
    int goodCommentRate = 0;
    int likeNumber = 0;
    float score1 = 0;
    float score2 = 0;
    float score3 = 0;
    float score4 = 0;

    std::optional<std::string> address;
    int couponDiscount = 0;
    int couponId = 0;
    int distance = 0;
    bool groupPurchase = false;
    std::optional<std::string> groupPurchaseId;
    std::optional<std::string> iconUrl;
    std::optional<std::string> partnerId;
    std::optional<std::string> partnerName;
    std::optional<std::string> phoneNumber;
    double longitude = 0;
    double latitude = 0;
    std::optional<std::string> categoryName;     // category id as text
    std::optional<std::string> subCategoryName;  // sub-category id as text
    std::optional<std::string> districtCode;
    std::optional<std::string> bizzoneCode;
    bool isAlliance = false;
};

}  // namespace quorvi
