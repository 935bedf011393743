/*
 * Builds the display strings and measures the coupon pages share from a CouponDetail's fields.
 * Dates go to LocalCalendar as seconds since 1970; the policy text joins the policy with the
 * validity line and is measured in a fixed 15-point, 290-wide box; the rating turns the share of
 * good reviews into a value from 0 to 5.
 */
#include "coupons/CouponDetailText.h"

#include <algorithm>
#include <chrono>

#include "model/CouponDetail.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextMeasure.h"
#include "service/LocalCalendar.h"

using namespace platform;

namespace quorvi {

namespace {

void removeAll(std::string& text, const std::string& part) {
    // Searches again from the start after each erase, so every occurrence goes.
    for (size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}

double secondsSince1970(const Date& date) {
    // Converts the date's time since the epoch to fractional seconds, the form
    // LocalCalendar::format takes here.
    return std::chrono::duration<double>(date.time_since_epoch()).count();
}

}  // namespace

std::string CouponDetailText::titleText(const std::optional<std::string>& couponName) {
    std::string title = couponName.value_or("");
    removeAll(title, "【");
    removeAll(title, "】");
    return title;
}

std::string CouponDetailText::distanceText(int metres) {
    // Kilometres are truncated: 1999 gives "1km", 19999 gives "19km", and 20000 gives ">20km".
    if (metres < 1000) return std::to_string(metres) + "m";
    if (metres < 20000) return std::to_string(metres / 1000) + "km";
    return ">20km";
}

std::string CouponDetailText::mediumDateText(const std::optional<Date>& date) {
    if (!date) return "";
    return LocalCalendar::format(secondsSince1970(*date), "y年M月d日");
}

std::string CouponDetailText::validityText(const CouponDetail& coupon) {
    return "有效期:" + mediumDateText(coupon.beginDate) + " ~ " + mediumDateText(coupon.endDate);
}

std::string CouponDetailText::policyText(const CouponDetail& coupon) {
    const std::string validity = validityText(coupon);
    const std::string policy = coupon.policyDetail.value_or("");
    if (policy.empty()) return validity;
    // The validity line ends with a newline only when a policy precedes it.
    return policy + "\n\n" + validity + "\n";
}

double CouponDetailText::policyTextHeight(const std::string& text) {
    const Size size =
        TextMeasure::boundingSize(text, Font::systemFont(kPolicyFontSize), kPolicyWidth, LineBreakMode::Clip);
    // Heights above 5000 are cut to 5000; the page below the label is laid out from this value.
    return std::min(size.height, kPolicyMaxHeight);
}

std::string CouponDetailText::popupDateText(const CouponDetail* coupon) {
    std::string date;
    if (coupon && coupon->endDate)
        date = LocalCalendar::format(secondsSince1970(*coupon->endDate), "yyyy年MM月dd日");
    // With no coupon or no end date only "有效期：" remains, with a full-width colon unlike
    // validityText's.
    return "有效期：" + date;
}

float CouponDetailText::goodCommentRating(int commentCount, int goodCommentCount) {
    // A zero or negative count returns 0 before any division. Worked case: 10 reviews with 8 good
    // gives 8 / 10 × 5 = 4.
    if (commentCount <= 0) return 0;
    return static_cast<float>(static_cast<double>(goodCommentCount) / commentCount * 5);
}

}  // namespace quorvi
