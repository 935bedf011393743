#pragma once

#include <optional>
#include <string>

#include "model/RecordText.h"

namespace quorvi {

class CouponDetail;

// The texts and measures the coupon pages share: the title, the validity and policy text and
// its height, the merchant's distance, the popup's date and the star value of the reviews.
class CouponDetailText {
  public:
    // The policy label is measured in this font and box whatever font the label shows.
    static constexpr double kPolicyFontSize = 15;
    static constexpr double kPolicyWidth = 290;
    static constexpr double kPolicyMaxHeight = 5000;

    // The coupon name without any "【" or "】".
    static std::string titleText(const std::optional<std::string>& couponName);
    // Below 1000 m "%dm", below 20000 m whole kilometres ("%dkm"), else ">20km".
    static std::string distanceText(int metres);
    // A date in the medium style of the zh_CN locale ("2026年12月12日"); empty for none.
    static std::string mediumDateText(const std::optional<Date>& date);
    // "有效期:" begin " ~ " end.
    static std::string validityText(const CouponDetail& coupon);
    // The policy, an empty line and the validity line; the validity line alone without policy.
    static std::string policyText(const CouponDetail& coupon);
    static double policyTextHeight(const std::string& text);
    // "有效期：" and the end date as "yyyy年MM月dd日"; with no end date known, the date is empty.
    static std::string popupDateText(const CouponDetail* coupon);
    // Five stars times the share of good reviews; 0 without reviews.
    static float goodCommentRating(int commentCount, int goodCommentCount);
};

}  // namespace quorvi
