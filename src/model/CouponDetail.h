#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "model/RecordText.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// One coupon in detail, from the whole "GetProductDetail" answer.
class CouponDetail {
  public:
    // Nothing when the answer has no "productname" or its "recentpartner" is no
    // list. `now` fixes `remainday`.
    static std::shared_ptr<CouponDetail> couponDetailWithdic(const platform::Json& dic,
                                                             Date now = std::chrono::system_clock::now());

    // Days left counted for a coupon that has not begun.
    static constexpr int kNotBegunRemainDays = 101;

    std::optional<std::string> couponName2;   // the whole name
    std::optional<std::string> couponName;    // merchant part, or the whole name
    std::optional<std::string> policybriefs;  // offer part
    int remainday = 0;
    std::optional<std::string> validate;
    std::optional<std::string> couponImage;
    std::optional<std::string> policyDetail;
    int groupId = 0;
    // The nearest store, from the first "recentpartner" item.
    int partnerId = 0;
    std::optional<std::string> partnerName;
    std::optional<std::string> partnerAddress;
    int distance = 0;
    std::optional<std::string> partnerPhone;
    int commentCount = 0;
    int goodcommentCount = 0;
    int goodCommentRate = 0;
    std::optional<std::string> praiserate;
    int isfavorite = 0;
    int isdownload = 0;
    std::optional<std::string> imageurl;
    float longitude = 0;
    float latitude = 0;
    std::optional<std::string> productsShow;
    int productId = 0;
    std::optional<Date> beginDate;
    std::optional<Date> endDate;
    int supportPartnerCount = 0;
    int allowordertype = 0;  // 8: cannot be downloaded
};

}  // namespace quorvi
