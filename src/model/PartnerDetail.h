#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/RecordReader.h"

namespace quorvi {

class CommentInfo;
class GroupPurchaseInfo;
class ProductInfo;
class SimpleCommentInfo;

// A product in a merchant's coupon and deal lists: built from the detail
// answer, or put there by the merchant screens from the merchant's product list.
using PartnerProduct = std::variant<std::shared_ptr<GroupPurchaseInfo>, std::shared_ptr<ProductInfo>>;

// One merchant in detail, from the whole "GetPartnerDetail" answer.
class PartnerDetail {
  public:
    // Always a record, whatever the answer holds.
    static std::shared_ptr<PartnerDetail> partnerDetailWithDic(const platform::Json& dic);

    std::optional<std::string> partnerId;
    std::optional<std::string> partnerName;
    std::optional<std::string> iconUrl;
    std::optional<std::string> address;
    std::optional<std::string> phoneNumber;
    int goodCommentRate = 0;
    int couponId = 0;
    std::optional<std::string> couponTitle;
    int groupPurchaseId = 0;
    std::optional<std::string> groupPurchaseTitle;
    int score1 = 0;
    int score2 = 0;
    int score3 = 0;
    int score4 = 0;
    int averagePrice = 0;
    int commentNumber = 0;
    int likeNumber = 0;
    int downloadNumber = 0;
    int goodCommentNumber = 0;
    int chainstoreCount = 0;
    int groupId = 0;
    std::optional<std::string> others;  // introduction and other facts, split at "；" by the screens
    std::optional<std::string> partnerDescription;
    std::shared_ptr<CommentInfo> commentinfo;
    int wifi = 0;
    int parking = 0;
    int creditcard = 0;
    std::optional<std::string> praiserate;
    int category = 0;
    std::optional<std::string> otherStr;
    double longitude = 0;
    double latitude = 0;
    std::optional<std::string> categoryName;
    std::optional<std::string> subCategoryName;
    std::optional<std::string> districtCode;
    std::optional<std::string> bizzoneCode;
    RecordList<SimpleCommentInfo> commentArray;  // newest first
    std::optional<std::string> partnershow;
    std::optional<std::vector<PartnerProduct>> couponArray;         // product type 1
    std::optional<std::vector<PartnerProduct>> groupPurchaseArray;  // product types 4, then 2
    bool isAlliance = false;
};

}  // namespace quorvi
